#include "messagebox.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QMessageBox>
#include <QPushButton>

namespace common {

namespace {

BoxHandler& currentHandler()
{
    static BoxHandler handler;
    return handler;
}

// Beside the caption, a window manager's title bar holds the window's icon,
// three buttons and the gaps between them: 106 px in openbox's default theme.
constexpr int titleBarDecorations = 106;

// Qt sizes a box to its text and leaves a short text too little room for the
// caption in the title bar.
class Box : public QMessageBox
{
protected:
    void showEvent(QShowEvent* event) override
    {
        QMessageBox::showEvent(event);
        // Placed by its narrower size: it stays centred where it was put.
        move(x() - widenForCaption() / 2, y());
    }

    bool event(QEvent* event) override
    {
        const bool done = QMessageBox::event(event);
        if (event->type() == QEvent::LayoutRequest)
            widenForCaption();
        return done;
    }

private:
    // Returns by how much the box grew.
    int widenForCaption()
    {
        QFont bold = font();
        bold.setBold(true);
        const int needed =
            QFontMetrics(bold).horizontalAdvance(windowTitle()) + titleBarDecorations;
        const int growth = needed - width();
        if (!isVisible() || growth <= 0)
            return 0;
        setFixedSize(needed, height());
        return growth;
    }
};

BoxAnswer showRealBox(const BoxRequest& request)
{
    Box box;
    box.setWindowTitle(request.caption);
    // Shown as written: a text from outside, such as a port, may look like markup.
    box.setTextFormat(Qt::PlainText);
    box.setText(request.text);
    switch (request.icon) {
    case BoxIcon::None:
        box.setIcon(QMessageBox::NoIcon);
        break;
    case BoxIcon::Information:
        box.setIcon(QMessageBox::Information);
        break;
    case BoxIcon::Exclamation:
        box.setIcon(QMessageBox::Warning);
        break;
    case BoxIcon::Question:
        box.setIcon(QMessageBox::Question);
        break;
    case BoxIcon::Stop:
        box.setIcon(QMessageBox::Critical);
        break;
    }
    if (request.buttons == BoxButtons::YesNo) {
        QPushButton* yes = box.addButton(QStringLiteral("Да"), QMessageBox::YesRole);
        box.addButton(QStringLiteral("Нет"), QMessageBox::NoRole);
        box.setDefaultButton(yes);
        box.exec();
        return box.clickedButton() == static_cast<QAbstractButton*>(yes) ? BoxAnswer::Yes
                                                                         : BoxAnswer::No;
    }
    box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.exec();
    return BoxAnswer::Ok;
}

} // namespace

BoxAnswer showMessageBox(const QString& text, const QString& caption, BoxIcon icon,
                         BoxButtons buttons)
{
    const BoxRequest request{text, caption, icon, buttons};
    if (currentHandler())
        return currentHandler()(request);
    return showRealBox(request);
}

BoxHandler setMessageBoxHandler(BoxHandler handler)
{
    BoxHandler previous = std::move(currentHandler());
    currentHandler() = std::move(handler);
    return previous;
}

MessageBoxRecorder::MessageBoxRecorder()
{
    previous_ = setMessageBoxHandler([this](const BoxRequest& request) {
        boxes.push_back(request);
        if (onBox)
            onBox(request);
        if (!answers.empty()) {
            const BoxAnswer answer = answers.front();
            answers.pop_front();
            return answer;
        }
        return request.buttons == BoxButtons::YesNo ? BoxAnswer::Yes : BoxAnswer::Ok;
    });
}

MessageBoxRecorder::~MessageBoxRecorder()
{
    setMessageBoxHandler(std::move(previous_));
}

} // namespace common
