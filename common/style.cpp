#include "style.h"

#include "fonts.h"

#include <QApplication>
#include <QFontMetrics>
#include <QIconEngine>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QtMath>

namespace common {

namespace {

// An icon engine that stands for one standard icon of STYLE and reads it when
// it is first wanted.
class DeferredIconEngine : public QIconEngine
{
public:
    DeferredIconEngine(const QStyle* style, QStyle::StandardPixmap which)
        : style_(style), which_(which)
    {
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, mode, state);
    }

    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override
    {
        return icon().pixmap(size / scale, scale, mode, state);
    }

    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }

    QIconEngine* clone() const override { return new DeferredIconEngine(*this); }

private:
    const QIcon& icon()
    {
        if (!read_) {
            icon_ = style_->standardIcon(which_);
            read_ = true;
        }
        return icon_;
    }

    const QStyle* style_;
    QStyle::StandardPixmap which_;
    QIcon icon_;
    bool read_ = false;
};

// The caption as it shows: where FLAGS mark shortcut letters, an ampersand
// before a letter is not drawn and a doubled one is drawn once.
QString shownCaption(const QString& text, int flags)
{
    if (!(flags & (Qt::TextShowMnemonic | Qt::TextHideMnemonic)))
        return text;
    QString shown;
    shown.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('&') && i + 1 < text.size())
            ++i;
        shown += text.at(i);
    }
    return shown;
}

// Where a caption on one line is drawn so that its letters show whole: an
// accent over a capital or a tail under the line can reach past the face's
// ascent or descent, and so past a room that holds the line itself. Such a
// caption moves up or down just enough, where its letters are no taller than
// the room; any other is drawn where it always is.
QRect inkInside(const QFont& font, const QRect& room, int flags, const QString& shown)
{
    if (shown.isEmpty() || (flags & Qt::TextWordWrap) || shown.contains(QLatin1Char('\n')))
        return room;
    const QFontMetricsF metrics(font);
    const QRectF ink = metrics.tightBoundingRect(shown);
    if (ink.height() > room.height())
        return room;
    // The line's baseline as a painter puts one line in a rectangle.
    const qreal line = metrics.ascent() + metrics.descent();
    qreal top = room.top();
    if (flags & Qt::AlignBottom)
        top += room.height() - line;
    else if (flags & Qt::AlignVCenter)
        top += (room.height() - line) / 2;
    const int baseline = qRound(top + metrics.ascent());
    const qreal above = room.top() - (baseline + ink.top());
    const qreal below = baseline + ink.bottom() - (room.top() + room.height());
    if (above > 0)
        return room.translated(0, qCeil(above));
    if (below > 0)
        return room.translated(0, -qCeil(below));
    return room;
}

} // namespace

Style::Style(QStyle* base) : QProxyStyle(base) {}

QIcon Style::standardIcon(StandardPixmap icon, const QStyleOption* option,
                          const QWidget* widget) const
{
    if (icon == SP_ToolBarHorizontalExtensionButton || icon == SP_ToolBarVerticalExtensionButton)
        return QIcon(new DeferredIconEngine(baseStyle(), icon));
    return QProxyStyle::standardIcon(icon, option, widget);
}

void Style::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                        const QWidget* widget) const
{
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
    if (element != CE_PushButtonLabel || !button) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    QStyleOptionButton label = *button;
    const QPalette standard = QApplication::palette(widget);
    for (const QPalette::ColorGroup group :
         {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        label.palette.setBrush(group, QPalette::ButtonText,
                               standard.brush(group, QPalette::ButtonText));
    // The label's rectangle lies inside the button's frame; the caption keeps
    // clear of the margins too.
    const int margin = proxy()->pixelMetric(PM_ButtonMargin, button, widget);
    const QSize room(label.rect.width() - margin, label.rect.height());
    const QFont font = fittingFont(painter, label.text, Qt::TextShowMnemonic, room);
    if (font == painter->font()) {
        QProxyStyle::drawControl(element, &label, painter, widget);
        return;
    }
    painter->save();
    painter->setFont(font);
    QProxyStyle::drawControl(element, &label, painter, widget);
    painter->restore();
}

void Style::drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette,
                         bool enabled, const QString& text, QPalette::ColorRole textRole) const
{
    const QFont font = fittingFont(painter, text, flags, rect.size());
    const QRect placed = inkInside(font, rect, flags, shownCaption(text, flags));
    if (font == painter->font() && placed == rect) {
        QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, text, textRole);
        return;
    }
    painter->save();
    painter->setFont(font);
    QProxyStyle::drawItemText(painter, placed, flags, palette, enabled, text, textRole);
    painter->restore();
}

QFont Style::fittingFont(const QPainter* painter, const QString& text, int flags,
                         const QSize& room) const
{
    const QFont& font = painter->font();
    const QString shown = shownCaption(text, flags);
    const bool wrap = flags & Qt::TextWordWrap;
    const QFontMetrics metrics(font);
    QString widest;
    if (wrap) {
        // Narrowing takes away lines that wrapping added: it helps only where
        // the lines would fit unwrapped.
        const int wrapped =
            metrics.boundingRect(QRect(0, 0, room.width(), 1 << 20), Qt::TextWordWrap, shown)
                .height();
        const int unwrapped =
            metrics.boundingRect(QRect(0, 0, 1 << 20, 1 << 20), 0, shown).height();
        if (wrapped <= room.height() || unwrapped > room.height())
            return font;
    } else {
        // The caption's lines are as many as its line ends make, and the
        // widest tells the stretch.
        int widestAdvance = -1;
        for (const QString& line : shown.split(QLatin1Char('\n'))) {
            const int advance = metrics.horizontalAdvance(line);
            if (advance > widestAdvance) {
                widestAdvance = advance;
                widest = line;
            }
        }
        if (widestAdvance <= room.width())
            return font;
    }
    const QString& caption = wrap ? shown : widest;
    const QString key = font.key() + QLatin1Char('\x1f') + caption + QLatin1Char('\x1f') +
                        QString::number(room.width()) + QLatin1Char('x') +
                        QString::number(room.height()) + (wrap ? QStringLiteral("w") : QString());
    auto known = fitted_.constFind(key);
    if (known == fitted_.cend()) {
        if (fitted_.size() >= 256)
            fitted_.clear();
        known = fitted_.insert(key, fittedFont(font, caption, room, wrap));
    }
    return known.value();
}

void useProgramStyle()
{
    QStyle* current = QApplication::style();
    if (dynamic_cast<Style*>(current))
        return;
    // The application deletes the style it replaces, so the new one stands
    // over a fresh instance of it.
    QApplication::setStyle(new Style(QStyleFactory::create(current->name())));
}

} // namespace common
