#pragma once

#include <QApplication>
#include <QString>

#include <exception>
#include <stdexcept>

namespace common {

// The application object of the three programs. An error that escapes an
// event handler is shown in a stop box captioned with the application title;
// then the program goes on (the trainer) or, when asked to, ends (the
// quizzes, which trap no error).
class Application : public QApplication
{
public:
    Application(int& argc, char** argv, const QString& title);

    // Whether the program ends, with code 1, once the box for an escaped error
    // has been answered; off by default.
    void setEndAfterEscapedError(bool end) { endAfterEscapedError_ = end; }
    bool endAfterEscapedError() const { return endAfterEscapedError_; }

    bool notify(QObject* receiver, QEvent* event) override;

private:
    bool endAfterEscapedError_ = false;
};

// An error whose text reaches the box whole, whatever characters it holds:
// what() ends at the first zero character, text() does not.
class TextError : public std::runtime_error
{
public:
    explicit TextError(const QString& text);
    const QString& text() const { return text_; }

private:
    QString text_;
};

// The text of the box for an escaped error: the error's text with a full stop
// added when it does not end in one.
QString escapedErrorText(const std::exception& error);

// Shows the stop box for an escaped error, captioned with the application title.
void showEscapedError(const std::exception& error);

} // namespace common
