/*
 * Renders windows of the three quiz programs into a paint device that keeps text runs instead of
 * pixels. It checks that each caption of a visible push button, label, group box and menu item
 * lies in the room its control gives it. Each walk function builds one program's windows, drives
 * them through states in which captions change, and hands each window to a CaptionWalk. The walk
 * records a fault line for every run drawn outside its room and for every caption that draws
 * nothing. TextDevice reports the primary screen's logical resolution, so fonts measure as on
 * screen, and TextEngine maps each run's boxes through the painter's transform into the control's
 * coordinates. The data-driven test picks a walk by row, prints all faults, then fails if there
 * were any.
 */
#include "application.h"
#include "messagebox.h"
#include "testsupport.h"

#include "figurequiz/authorswindow.h"
#include "figurequiz/helpwindow.h"
#include "figurequiz/picturefiles.h"
#include "figurequiz/quizwindow.h"
#include "flagquiz/aboutwindow.h"
#include "flagquiz/authorswindow.h"
#include "flagquiz/forumwindow.h"
#include "flagquiz/helpwindow.h"
#include "flagquiz/mainwindow.h"
#include "trainer/authorswindow.h"
#include "trainer/expressionwindow.h"
#include "trainer/mainwindow.h"
#include "trainer/program.h"
#include "trainer/theorywindow.h"
#include "trainer/truthtablewindow.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPaintEngine>
#include <QPushButton>
#include <QScreen>
#include <QStyleOptionButton>
#include <QTest>

#include <algorithm>
#include <functional>
#include <limits>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

// A run of text as it is drawn: its box reaches from the pen's start to its
// advance, and from its ascent to its descent; its ink is what its letters cover.
struct DrawnText
{
    QString text;
    // The advance box: within() judges it across, and lines() groups runs by its bottom edge.
    QRectF box;
    // The glyphs' tight bounds, which can rise above the ascent or fall below the descent; only
    // labels are judged by it up and down.
    QRectF ink;
};

// Keeps, in place of pixels, every run of text drawn and where.
class TextEngine : public QPaintEngine
{
public:
    // Claims every feature, so QPainter sends drawing straight to these overrides instead of
    // emulating what the engine would lack.
    TextEngine() : QPaintEngine(AllFeatures) {}

    // Runs in the order drawn, in device coordinates; read through TextDevice::drawn().
    QList<DrawnText> drawn;

    // begin and end succeed so render() proceeds; state is not tracked here because drawTextItem
    // reads the transform from `state` when it needs it.
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    // Shapes and images are dropped: only text matters to the checks.
    void drawPath(const QPainterPath&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override
    {
    }
    void drawTextItem(const QPointF& at, const QTextItem& item) override
    {
        // From the pen across the advance, and from ascent above the baseline to descent below it:
        // a run at (10, 20) with ascent 12, descent 4 and width 30 gives x 10..40, y 8..24.
        const QRectF box(at.x(), at.y() - item.ascent(), item.width(),
                         item.ascent() + item.descent());
        // tightBoundingRect is relative to the baseline origin, so translating by `at` puts the
        // ink in the same frame as `box`.
        const QRectF ink = QFontMetricsF(item.font()).tightBoundingRect(item.text()).translated(at);
        // Both boxes are in painter coordinates; mapping them through the current transform puts
        // them in the device's, which are the rendered control's own.
        const QTransform& transform = state->transform();
        drawn.append({item.text(), transform.mapRect(box), transform.mapRect(ink)});
    }
    Type type() const override { return User; }
};

// A device of the screen's resolution that draws nothing but keeps the text.
class TextDevice : public QPaintDevice
{
public:
    // size_ answers the width and height metrics below.
    explicit TextDevice(QSize size) : size_(size) {}
    // paintEngine() must be const, hence the mutable engine handed out here.
    QPaintEngine* paintEngine() const override { return &engine_; }
    const QList<DrawnText>& drawn() const { return engine_.drawn; }

protected:
    // Answers the questions QPainter and font metrics ask about the device; resolution comes from
    // the primary screen so text lays out at its on-screen size.
    int metric(PaintDeviceMetric metric) const override
    {
        // Needs a running QGuiApplication with a primary screen for the resolution cases.
        const QScreen* screen = QGuiApplication::primaryScreen();
        switch (metric) {
        case PdmWidth:
            return size_.width();
        case PdmHeight:
            return size_.height();
        case PdmWidthMM:
            return size_.width() * 254 / 960;
        case PdmHeightMM:
            return size_.height() * 254 / 960;
        case PdmNumColors:
            return std::numeric_limits<int>::max();
        case PdmDepth:
            return 32;
        case PdmDpiX:
        case PdmPhysicalDpiX:
            return qRound(screen->logicalDotsPerInchX());
        case PdmDpiY:
        case PdmPhysicalDpiY:
            return qRound(screen->logicalDotsPerInchY());
        case PdmDevicePixelRatio:
            // A ratio of 1 keeps recorded coordinates in the control's logical pixels.
            return 1;
        case PdmDevicePixelRatioScaled:
            // The scaled ratio is that ratio of 1 times QPaintDevice's fixed scale factor.
            return int(devicePixelRatioFScale());
        }
        // Any metric not listed answers 0.
        return 0;
    }

private:
    QSize size_;
    mutable TextEngine engine_;
};

// The text `control` draws, in its own coordinates, itself without its children.
QList<DrawnText> drawnText(QWidget* control)
{
    // A device the size of the control, so recorded coordinates are the control's own.
    TextDevice device(control->size());
    // Empty RenderFlags leave out DrawChildren and DrawWindowBackground, so only the control's own
    // painting is recorded; a null offset and an empty region render the whole control in place.
    control->render(&device, QPoint(), QRegion(), QWidget::RenderFlags());
    return device.drawn();
}

// Where a caption may lie: a push button's inside its frame and its margins, a
// label's inside its margins and its parent, a menu item's inside the item.
QRectF pushButtonRoom(const QPushButton* button)
{
    // The button's own option is passed, so a style may answer differently per button.
    QStyleOptionButton option;
    option.initFrom(button);
    const QStyle* style = button->style();
    const int frame = style->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, button);
    const int margin = style->pixelMetric(QStyle::PM_ButtonMargin, &option, button);
    // The margin splits left then right, the odd pixel going right: frame 2 and margin 5 take 4
    // off the left and 5 off the right. Top and bottom stay at the button's edges, as buttons are
    // judged only across.
    return QRectF(
        button->rect().adjusted(frame + margin / 2, 0, -frame - (margin - margin / 2), 0));
}

QRectF labelRoom(const QLabel* label)
{
    const int margin = label->margin();
    // The contents rectangle already leaves out the frame; the label's margin comes off all four
    // sides.
    QRect room = label->contentsRect().adjusted(margin, margin, -margin, -margin);
    if (const QWidget* parent = label->parentWidget())
        room &= QRect(label->mapFrom(parent, QPoint()), parent->size());
    return QRectF(room);
}

// The runs of text drawn on one line, joined: a caption in two scripts is
// drawn as two runs.
QList<DrawnText> lines(const QList<DrawnText>& drawn)
{
    // Runs whose box bottoms lie within half a pixel of each other form one line; the first run of
    // a line fixes its place in the list.
    QList<DrawnText> joined;
    for (const DrawnText& run : drawn) {
        auto line = std::find_if(joined.begin(), joined.end(), [&run](const DrawnText& line) {
            return qAbs(line.box.bottom() - run.box.bottom()) < 0.5;
        });
        if (line == joined.end()) {
            joined.append(run);
        } else {
            // Texts join in draw order, and boxes and inks unite, so runs over 0..30 and 30..55
            // make one line over 0..55.
            line->text += run.text;
            line->box |= run.box;
            line->ink |= run.ink;
        }
    }
    return joined;
}

// Across, the advance; in a label, also up and down, the ink, as an accent
// or a tail reaches past the line. Each to half a pixel: widths are measured
// in whole pixels.
bool within(const DrawnText& text, const QRectF& room, bool vertically)
{
    constexpr qreal slack = 0.5;
    // With room 4..96, a box from 3.6 to 96.4 passes and one starting at 3.4 fails.
    if (text.box.left() < room.left() - slack || text.box.right() > room.right() + slack)
        return false;
    // Buttons, group boxes and menu items pass false here, so only their width counts.
    return !vertically ||
           (text.ink.top() >= room.top() - slack && text.ink.bottom() <= room.bottom() + slack);
}

QString describe(const DrawnText& text, const QRectF& room)
{
    const auto span = [](qreal from, qreal to) {
        // Two decimals each, as in "3.50..96.00".
        return u"%1..%2"_s.arg(from, 0, 'f', 2).arg(to, 0, 'f', 2);
    };
    return u"\"%1\" drawn over %2, inked over %3, room %4 x %5"_s.arg(
        text.text, span(text.box.left(), text.box.right()), span(text.ink.top(), text.ink.bottom()),
        span(room.left(), room.right()), span(room.top(), room.bottom()));
}

// Collects what is cut off in the windows looked at.
class CaptionWalk
{
public:
    // program_ opens every fault line, naming the program the window belongs to.
    explicit CaptionWalk(QString program) : program_(std::move(program)) {}

    // One line per caption cut off or not drawn, in the order found; the test fails if any is
    // here.
    QStringList faults;

    // Every caption of `window` that shows in the state named.
    void look(QWidget* window, const QString& state)
    {
        // Lets posted layout and resize events run first, so the sizes and texts measured are the
        // ones the window would show.
        QCoreApplication::processEvents();
        // Program, state and the window's object name, as in "Korventa, start, " followed by that
        // name.
        const QString where = program_ + u", "_s + state + u", "_s + window->objectName();
        // isVisibleTo(window) rather than isVisible(): it skips hidden controls even in a window
        // never shown.
        for (auto* button : window->findChildren<QPushButton*>())
            if (button->isVisibleTo(window))
                check(where, button, button->text(), [button](const DrawnText&) {
                    return std::pair{pushButtonRoom(button), false};
                });
        for (auto* label : window->findChildren<QLabel*>())
            if (label->isVisibleTo(window))
                check(where, label, label->text(), [label](const DrawnText&) {
                    return std::pair{labelRoom(label), true};
                });
        for (auto* box : window->findChildren<QGroupBox*>())
            if (box->isVisibleTo(window))
                check(where, box, box->title(), [box](const DrawnText&) {
                    // A group box's whole rectangle is its title's room, judged across.
                    return std::pair{QRectF(box->rect()), false};
                });
        for (auto* bar : window->findChildren<QMenuBar*>()) {
            if (!bar->isVisibleTo(window))
                continue;
            // The bar's own items first, then each drop-down menu, which is never opened.
            lookAtMenu(where, bar, bar->actions());
            for (QAction* item : bar->actions())
                if (QMenu* menu = item->menu()) {
                    // Resizing to the size hint lays the menu's items out as they would be when it
                    // opens.
                    menu->resize(menu->sizeHint());
                    // The top item's text goes into `where`, so faults name the menu they came
                    // from.
                    lookAtMenu(where + u", "_s + item->text(), menu, menu->actions());
                }
        }
    }

private:
    // Where a menu bar or a menu puts an item.
    static QRect itemPlace(QWidget* menu, QAction* item)
    {
        // Any widget that is not a menu bar is taken to be a QMenu.
        if (auto* bar = qobject_cast<QMenuBar*>(menu))
            return bar->actionGeometry(item);
        return static_cast<QMenu*>(menu)->actionGeometry(item);
    }

    void lookAtMenu(const QString& where, QWidget* menu, const QList<QAction*>& items)
    {
        // All item texts joined, used only to decide whether the menu must draw something.
        QString captions;
        for (QAction* item : items) {
            if (!item->isVisible() || item->isSeparator())
                continue;
            captions += item->text();
            // An item that does not fit the bar is left out of it.
            const QRect place = itemPlace(menu, item);
            // An empty geometry, or one reaching past the widget, counts as not shown whole.
            if (place.isEmpty() || !menu->rect().contains(place))
                faults << where + u": menu item \"%1\" does not show whole"_s.arg(item->text());
        }
        // A run's room is the geometry of the item under its centre; a run under no item gets a
        // null rectangle at the origin, which no run of real width fits.
        const auto itemAt = [menu, items](const DrawnText& text) {
            for (QAction* item : items) {
                const QRect place = itemPlace(menu, item);
                if (place.contains(text.box.center().toPoint()))
                    return std::pair{QRectF(place), false};
            }
            return std::pair{QRectF(), false};
        };
        // Runs are not joined: items side by side on a bar share a baseline and would merge into
        // one line spanning several rooms.
        check(where, menu, captions, itemAt, false);
    }

    // Each run of text `control` draws must lie in the room `roomOf` gives
    // it; a control with a caption must draw some.
    void check(const QString& where, QWidget* control, const QString& caption,
               const std::function<std::pair<QRectF, bool>(const DrawnText&)>& roomOf,
               bool joinLines = true)
    {
        const QList<DrawnText> runs = drawnText(control);
        // Labels, buttons and group boxes join runs into lines, so a caption in two scripts is
        // judged as one.
        const QList<DrawnText> drawn = joinLines ? lines(runs) : runs;
        // A blank or whitespace-only caption may draw nothing; any other must give at least one
        // run.
        if (!caption.trimmed().isEmpty() && drawn.isEmpty())
            faults << where + u": %1 draws nothing of \"%2\""_s.arg(control->objectName(), caption);
        for (const DrawnText& text : drawn) {
            // roomOf is asked per run, so a menu can give each item's run that item's place.
            const auto [room, vertically] = roomOf(text);
            if (!within(text, room, vertically))
                faults << where + u": "_s + control->objectName() + u" "_s + describe(text, room);
        }
    }

    QString program_;
};

} // namespace

class StyleTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void shouldDrawEveryCaptionWholeInsideItsControl_data();
    void shouldDrawEveryCaptionWholeInsideItsControl();

private:
    // Made fresh for each row by init and dropped by cleanup, so boxes raised in one walk are not
    // carried into the next.
    std::unique_ptr<common::MessageBoxRecorder> boxes_;
};

void StyleTest::init()
{
    boxes_ = std::make_unique<common::MessageBoxRecorder>();
}

void StyleTest::cleanup()
{
    boxes_.reset();
}

namespace {

void walkVeritabula(CaptionWalk& walk)
{
    using namespace veritabula;
    // The current folder is a temporary one set up from VERITABULA_FOLDER with the three named
    // pictures.
    testsupport::TemporaryCurrentFolder folder(VERITABULA_FOLDER,
                                               {u"menu.jpg"_s, u"theory.jpg"_s, u"authors.jpg"_s});
    // Nothing listens there: the link fails silently.
    folder.writeFile(u"IP.ini"_s, "ip=127.0.0.1\nport=9\n");
    // The windows are globals made here; the guard below destroys them on leaving, before the
    // folder declared above goes out of scope.
    createWindows();
    const auto destroy = qScopeGuard([] { destroyWindows(); });
    walk.look(frmMain, u"main menu"_s);
    // Each handler brings up the window that the next look() checks.
    frmMain->N1Click();
    walk.look(FormInfo, u"authors"_s);
    frmMain->btnTeorClick();
    walk.look(frmTeor, u"theory"_s);
    frmMain->btnTablClick();
    walk.look(frmTable, u"keypad"_s);
    frmTable->btnKeyboardClick();
    walk.look(frmTable, u"keypad, typing on"_s);
    // One variable, ten variables and a mix of operators, so the truth table is seen at its
    // smallest and its widest.
    for (const QString& expression :
         {u"A*B"_s, u"-A"_s, u"A*B*C*D*E*F*G*H*I*J"_s, u"(A=>B)<->(-C<>D)"_s}) {
        frmTable->EditIN->setText(expression);
        frmTable->btnStartClick();
        walk.look(frmTableCr, u"truth table of "_s + expression);
        frmTableCr->N2Click();
    }
}

void walkFigurinex(CaptionWalk& walk)
{
    using namespace figurinex;
    testsupport::TemporaryCurrentFolder folder(FIGURINEX_FOLDER, pictureFiles());
    Form1 form;
    form.show();
    walk.look(&form, u"start"_s);
    // Eleven presses with a typed answer walk the quiz through its successive states, each looked
    // at.
    for (int press = 1; press <= 11; ++press) {
        form.Text1->setText(u"ответ"_s);
        form.CommandSlovo_Click();
        walk.look(&form, u"after %1 presses of \"Слово\""_s.arg(press));
    }
    form.CommandСправка_Click();
    walk.look(form.helpWindow(), u"help"_s);
    form.Command1_Click();
    walk.look(form.authorsWindow(), u"authors"_s);
}

void walkKorventa(CaptionWalk& walk)
{
    using namespace korventa;
    testsupport::TemporaryCurrentFolder folder;
    Form1 form;
    form.show();
    walk.look(&form, u"start"_s);
    // Both variants of Test 1 run to the end with one answer typed for every word, looked at
    // before each answer and once finished.
    for (bool second : {false, true}) {
        const QString variant = second ? u"Test 1, variant II"_s : u"Test 1, variant I"_s;
        // mmu10 starts variant II and mmu2 variant I.
        second ? form.mmu10_Click() : form.mmu2_Click();
        for (int k = 1; k <= WordsPerTest; ++k) {
            form.Text1->setText(u"ФАЙЛ"_s);
            walk.look(&form, variant + u", word %1"_s.arg(k));
            // Command[k] is word k's button; clicking it moves the test on.
            form.Command[k]->click();
        }
        walk.look(&form, variant + u", finished"_s);
    }
    form.mmu3_Click();
    // Test 2's step buttons in order; the label shown before each press names the state.
    for (int button : {7, 8, 9, 10, 12}) {
        walk.look(&form, u"Test 2, \"%1\""_s.arg(form.Label34->text()));
        form.Command[button]->click();
    }
    walk.look(&form, u"Test 2, finished"_s);
    // Each menu handler opens one side window, reached through the form's accessor.
    form.mm6_Click();
    walk.look(form.helpWindow(), u"help"_s);
    form.mm7_Click();
    walk.look(form.aboutWindow(), u"about"_s);
    form.mm8_Click();
    walk.look(form.authorsWindow(), u"authors"_s);
    form.mm10_Click();
    walk.look(form.forumWindow(), u"forum"_s);
}

} // namespace

void StyleTest::shouldDrawEveryCaptionWholeInsideItsControl_data()
{
    QTest::addColumn<int>("program");
    // The row's value indexes `names` and `walks` below, so the three lists must keep one order.
    QTest::addRow("Veritabula") << 0;
    QTest::addRow("Figurinex") << 1;
    QTest::addRow("Korventa") << 2;
}

// Every button, label and menu of every window, in each state where captions
// change: each caption lies whole inside its control, its width within the
// control's room.
void StyleTest::shouldDrawEveryCaptionWholeInsideItsControl()
{
    QFETCH(int, program);
    const QString names[] = {u"Veritabula"_s, u"Figurinex"_s, u"Korventa"_s};
    CaptionWalk walk(names[program]);
    const std::function<void(CaptionWalk&)> walks[] = {walkVeritabula, walkFigurinex, walkKorventa};
    walks[program](walk);
    // All faults are printed before the verdict, so one run shows every cut caption, not just the
    // first.
    for (const QString& fault : std::as_const(walk.faults))
        qInfo().noquote() << fault;
    QVERIFY2(walk.faults.isEmpty(), "captions cut off, listed above");
}

int main(int argc, char** argv)
{
    common::Application app(argc, argv, u"Veritabula"_s);
    // A window closed during a walk must not quit the application while later rows still run.
    app.setQuitOnLastWindowClosed(false);
    StyleTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_style.moc"
