/*
 * Catches exceptions that escape Qt's event delivery and shows each in a stop box captioned with
 * the application title, taking a TextError's whole text over what() and ending the text with a
 * full stop.
 */
#include "application.h"

#include "messagebox.h"
#include "programexit.h"
#include "style.h"

namespace common {

Application::Application(int& argc, char** argv, const QString& title) : QApplication(argc, argv)
{
    setApplicationName(title);
    useProgramStyle();
}

bool Application::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const ProgramExit&) {
        // ProgramExit is rethrown as it is, so ending the program never shows a box.
        throw;
    } catch (const std::exception& error) {
        showEscapedError(error);
        if (endAfterEscapedError_)
            exitProgram(1);
    }
    // An event whose handler threw counts as not handled.
    return false;
}

TextError::TextError(const QString& text) : std::runtime_error(text.toStdString()), text_(text) {}

QString escapedErrorText(const std::exception& error)
{
    const auto* whole = dynamic_cast<const TextError*>(&error);
    QString text = whole ? whole->text() : QString::fromUtf8(error.what());
    if (!text.endsWith(QLatin1Char('.')))
        text += QLatin1Char('.');
    return text;
}

void showEscapedError(const std::exception& error)
{
    showMessageBox(escapedErrorText(error), QCoreApplication::applicationName(), BoxIcon::Stop);
}

} // namespace common
