#include "text.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTextCursor>
#include <QTextDocument>
#include <QValidator>

#include <algorithm>
#include <array>
#include <vector>

namespace common {

QString fromCp1251(const QByteArray& bytes)
{
    QStringDecoder decoder("windows-1251");
    return decoder.decode(bytes);
}

QString fromCp1251(const std::string& bytes)
{
    return fromCp1251(QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

QByteArray toCp1251(const QString& text)
{
    QStringEncoder encoder("windows-1251");
    return encoder.encode(text);
}

std::string toCp1251String(const QString& text)
{
    const QByteArray bytes = toCp1251(text);
    return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

namespace {

// How far above a capital letter that Windows-1251 holds its small letter
// lies; 0 for any other character.
int distanceToSmall(int c)
{
    if ((c >= u'A' && c <= u'Z') || (c >= u'А' && c <= u'Я'))
        return 32;
    // Ѐ..Џ: of these Windows-1251 holds Ё Ђ Ѓ Є Ѕ І Ї Ј Љ Њ Ћ Ќ Ў Џ.
    if (c >= 0x0400 && c <= 0x040F && c != 0x0400 && c != 0x040D)
        return 0x50;
    if (c == u'Ґ')
        return 1;
    return 0;
}

QChar lowerOf(QChar c)
{
    return QChar(c.unicode() + distanceToSmall(c.unicode()));
}

QChar upperOf(QChar c)
{
    for (const int distance : {32, 0x50, 1}) {
        if (distanceToSmall(c.unicode() - distance) == distance)
            return QChar(c.unicode() - distance);
    }
    return c;
}

template <typename CaseOf> QString eachCharacter(const QString& text, CaseOf caseOf)
{
    QString result = text;
    for (QChar& ch : result)
        ch = caseOf(ch);
    return result;
}

} // namespace

QString lowerCaseAnswer(const QString& text)
{
    return eachCharacter(text, lowerOf);
}

QString upperCase1251(const QString& text)
{
    return eachCharacter(text, upperOf);
}

QString typedText(const QPlainTextEdit* box)
{
    QString text = box->document()->toRawText();
    for (QChar& ch : text) {
        switch (ch.unicode()) {
        case QChar::ParagraphSeparator:
        case QChar::LineSeparator:
        case 0xfdd0: // frame marks of the document
        case 0xfdd1:
            ch = u'\n';
            break;
        default:
            break;
        }
    }
    return text;
}

namespace {

// The characters of the bytes 0x80 to 0xFF, sorted; the bytes below are ASCII.
// Taken from the converter itself, so that what a box holds is what it writes.
const std::array<char16_t, 128>& upperHalf()
{
    static const std::array<char16_t, 128> table = [] {
        QByteArray bytes;
        for (int byte = 0x80; byte <= 0xFF; ++byte)
            bytes.append(static_cast<char>(byte));
        const QString characters = fromCp1251(bytes);
        std::array<char16_t, 128> sorted{};
        std::copy_n(characters.utf16(),
                    std::min(sorted.size(), static_cast<size_t>(characters.size())),
                    sorted.begin());
        std::sort(sorted.begin(), sorted.end());
        return sorted;
    }();
    return table;
}

bool holds1251(char16_t c)
{
    if (c < 0x80)
        return true;
    const std::array<char16_t, 128>& table = upperHalf();
    // A byte the converter could not map never counts as held.
    return c != QChar::ReplacementCharacter && std::binary_search(table.begin(), table.end(), c);
}

// A text box's document ends its lines in these; they are written as CR LF.
bool isLineEndOfDocument(char16_t c)
{
    return c == QChar::ParagraphSeparator || c == QChar::LineSeparator || c == 0xfdd0 ||
           c == 0xfdd1;
}

qsizetype codePointLength(const QString& text, qsizetype i)
{
    return text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()
               ? 2
               : 1;
}

bool isMark(const QString& text, qsizetype i)
{
    const char32_t c = codePointLength(text, i) == 2
                           ? QChar::surrogateToUcs4(text.at(i), text.at(i + 1))
                           : text.at(i).unicode();
    switch (QChar::category(c)) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
        return true;
    default:
        return false;
    }
}

struct Replacement
{
    qsizetype from;
    qsizetype to;
    QString by;
};

// Every place where the text holds something Windows-1251 cannot write, with
// what stays of it, in order. A character goes together with the accents that
// follow it.
std::vector<Replacement> unwritableParts(const QString& text, bool inDocument)
{
    const auto keeps = [inDocument](QChar c) {
        return holds1251(c.unicode()) || (inDocument && isLineEndOfDocument(c.unicode()));
    };
    std::vector<Replacement> parts;
    qsizetype i = 0;
    while (i < text.size()) {
        qsizetype end = i + codePointLength(text, i);
        while (end < text.size() && isMark(text, end))
            end += codePointLength(text, end);
        if (end == i + 1 && keeps(text.at(i))) {
            i = end;
            continue;
        }
        const QStringView cluster = QStringView(text).mid(i, end - i);
        QString kept = cluster.toString().normalized(QString::NormalizationForm_C);
        if (kept.size() != 1 || !keeps(kept.at(0))) {
            kept.clear();
            for (const QChar c : cluster) {
                if (keeps(c))
                    kept += c;
            }
        }
        if (kept != cluster)
            parts.push_back({i, end, kept});
        i = end;
    }
    return parts;
}

// The text with the parts replaced; the caret moves with the text before it,
// and one inside a part goes after what stays of it.
QString replaced(const QString& text, const std::vector<Replacement>& parts, int* caret)
{
    if (parts.empty())
        return text;
    QString result;
    result.reserve(text.size());
    qsizetype shift = 0;
    qsizetype done = 0;
    for (const Replacement& part : parts) {
        result += QStringView(text).mid(done, part.from - done);
        result += part.by;
        if (part.to <= *caret)
            shift += part.by.size() - (part.to - part.from);
        else if (part.from < *caret)
            shift = result.size() - *caret;
        done = part.to;
    }
    result += QStringView(text).mid(done);
    *caret = static_cast<int>(*caret + shift);
    return result;
}

} // namespace

QString keepWindows1251(const QString& text)
{
    int caret = 0;
    return replaced(text, unwritableParts(text, false), &caret);
}

namespace {

class Windows1251Validator : public QValidator
{
public:
    Windows1251Validator(QObject* parent, QString (*alsoApply)(const QString&))
        : QValidator(parent), alsoApply_(alsoApply)
    {
    }

    State validate(QString& input, int& pos) const override
    {
        input = replaced(input, unwritableParts(input, false), &pos);
        if (alsoApply_)
            input = alsoApply_(input);
        // Never Invalid: a box keeps a text set by the program whole then.
        return Acceptable;
    }

private:
    QString (*alsoApply_)(const QString&);
};

// Takes out of a key press what no box here can hold before the box sees it,
// so that such a key leaves the text and its undo steps as they were.
class KeyTextFilter : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        const QString kept = keepWindows1251(key->text());
        if (kept == key->text())
            return false;
        if (!kept.isEmpty()) {
            QKeyEvent keptKey(QEvent::KeyPress, key->key(), key->modifiers(), key->nativeScanCode(),
                              key->nativeVirtualKey(), key->nativeModifiers(), kept,
                              key->isAutoRepeat(), static_cast<quint16>(key->count()),
                              key->device());
            QCoreApplication::sendEvent(watched, &keptKey);
        }
        return true;
    }
};

} // namespace

void takeOnlyWindows1251(QLineEdit* box, QString (*alsoApply)(const QString&))
{
    box->installEventFilter(new KeyTextFilter(box));
    box->setValidator(new Windows1251Validator(box, alsoApply));
}

void takeOnlyWindows1251(QPlainTextEdit* box)
{
    box->installEventFilter(new KeyTextFilter(box));
    QTextDocument* document = box->document();
    // Whatever else brings text in (pasting, dropping, an input method, the
    // program) is cleaned once the change is complete, within the same undo
    // step, so that undoing it never brings back what was taken out. Taking
    // it out changes the document again; that round finds nothing.
    QObject::connect(document, &QTextDocument::contentsChanged, box, [document] {
        const std::vector<Replacement> parts = unwritableParts(document->toRawText(), true);
        if (parts.empty())
            return;
        QTextCursor cursor(document);
        cursor.joinPreviousEditBlock();
        for (auto part = parts.rbegin(); part != parts.rend(); ++part) {
            cursor.setPosition(static_cast<int>(part->from));
            cursor.setPosition(static_cast<int>(part->to), QTextCursor::KeepAnchor);
            if (part->by.isEmpty())
                cursor.removeSelectedText();
            else
                cursor.insertText(part->by);
        }
        cursor.endEditBlock();
    });
}

} // namespace common
