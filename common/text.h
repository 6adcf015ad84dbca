#pragma once

#include <QByteArray>
#include <QString>

#include <string>

class QLineEdit;
class QPlainTextEdit;

namespace common {

// Texts in files and on the wire are Windows-1251; inside the programs they
// are QString. These are the only crossings.
QString fromCp1251(const QByteArray& bytes);
QString fromCp1251(const std::string& bytes);
QByteArray toCp1251(const QString& text);
std::string toCp1251String(const QString& text);

// Lower-cases an answer the way the quizzes compare it: every upper-case Latin
// or Cyrillic letter that Windows-1251 holds becomes its lower-case form;
// nothing else changes, nothing is trimmed.
QString lowerCaseAnswer(const QString& text);

// Upper-cases every lower-case Latin or Cyrillic letter that Windows-1251
// holds; nothing else changes.
QString upperCase1251(const QString& text);

// The text of a text box exactly as it was typed or set, lines ended by
// "\n". (toPlainText() would turn a no-break space into an ordinary blank.)
QString typedText(const QPlainTextEdit* box);

// What of a text Windows-1251 can write, in order. A letter with a combining
// accent that Windows-1251 holds whole (и and a breve: й) becomes that letter;
// any other accent is dropped and its letter kept; a character Windows-1251
// has no exact byte for (中, ı, an emoji) is dropped whole.
QString keepWindows1251(const QString& text);

// The box takes only what keepWindows1251 keeps, however text comes in:
// typed, pasted, dropped, from an input method or set by the program; the
// caret stays after what was taken. `alsoApply`, when given, changes the
// one-line box's text further without changing its length (upperCase1251).
void takeOnlyWindows1251(QLineEdit* box, QString (*alsoApply)(const QString&) = nullptr);
void takeOnlyWindows1251(QPlainTextEdit* box);

} // namespace common
