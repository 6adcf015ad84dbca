#pragma once

#include <QFont>
#include <QHash>
#include <QProxyStyle>

namespace common {

// The programs' style: the style Qt chose, with three differences.
//
// A menu bar asks for the icon of its extension button (the button that shows
// only when the menus do not fit the bar) as soon as it is made, and reading
// that icon has Qt load every image plugin on the machine to ask whether it
// knows the icon's format. This style hands out icons for the extension
// buttons that fetch the real ones from the style they stand for when first
// drawn.
//
// The captions of buttons, labels and menus are drawn whole: the fallback face
// is wider than the one the windows were laid out for, and a caption wider
// than its room (a push button's is inside its margins), or in more lines than
// fit, is drawn in the face narrowed to fit (fittedFont), whenever it is drawn.
// A caption on one line whose accents or tails would reach out of its room is
// moved up or down to show whole.
//
// A push button draws its caption in the button-text colour of the
// application's palette, as the platform the windows were written for does: a
// colour a window gives a button's text is not used.
class Style : public QProxyStyle
{
public:
    // Takes ownership of BASE.
    explicit Style(QStyle* base);

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette,
                      bool enabled, const QString& text,
                      QPalette::ColorRole textRole = QPalette::NoRole) const override;

private:
    // The painter's font, or the face narrowed so that TEXT, drawn with
    // FLAGS, fits ROOM.
    QFont fittingFont(const QPainter* painter, const QString& text, int flags,
                      const QSize& room) const;

    // Narrowed faces already found, by font, caption and room.
    mutable QHash<QString, QFont> fitted_;
};

// Sets the programs' style on the application, over a new instance of the
// style it has.
void useProgramStyle();

} // namespace common
