#pragma once

#include <QFont>
#include <QSize>
#include <QString>

class QLabel;

namespace common {

// The windows were drawn with "MS Sans Serif": the font is of that family where
// the machine has it, else of the default sans face, which is what the font
// match falls back to for it (see sansFamilyFont).
QFont classicFont(int pixelSize, bool bold = false);
QFont classicPointFont(qreal points, bool bold = false);

// A font of the sans FAMILY where the machine has it, else of the default sans
// face, which is what the font match would come to for a sans family it lacks;
// choosing it here spares that match its search through every face there is.
QFont sansFamilyFont(const QString& family);

// The fallback face is wider than the one the windows were drawn for: FONT
// narrowed, its height kept, to the widest stretch from 50 to 99 at which TEXT
// fits ROOM, on one line within its width or, with WRAP, in lines broken at
// words within its width and height; FONT itself where the text fits.
QFont fittedFont(const QFont& font, const QString& text, const QSize& room, bool wrap);

// The same for a label's caption, within the label and the part of it that its
// window shows.
void fitCaption(QLabel* label);

} // namespace common
