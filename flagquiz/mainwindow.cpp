/*
 * Builds and runs the main quiz window: a grid of flag pictures with their letters, a row of
 * answer slots, an answer line and a word label sharing one place, thirteen bottom-row buttons
 * that the tests show one or two at a time, and the menus. In Test 1 a word's flags fill the slots
 * and the pupil types the word; in Test 2 the word stands in Label34 and each flag clicked goes
 * into the first empty slot, whose picture keys are then checked against the word's flags. Correct
 * counts right answers through a test, and Test 1's variant is kept only in its step buttons'
 * caption. Help, about, authors and forum windows are made on first use and kept.
 */
#include "mainwindow.h"

#include "aboutwindow.h"
#include "authorswindow.h"
#include "colours.h"
#include "flags.h"
#include "fonts.h"
#include "forumwindow.h"
#include "helpwindow.h"
#include "imagecontrol.h"
#include "messagebox.h"
#include "programexit.h"
#include "text.h"
#include "units.h"
#include "windowframe.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>

#include <algorithm>
#include <utility>
#include <vector>

using common::twips;
using common::twipsRect;

namespace korventa {

namespace {

// The caption of Test 1's step buttons tells its variant.
constexpr const char16_t* VariantICaption = u"Вариант I >>>";
constexpr const char16_t* VariantIICaption = u"Вариант II >>>";

// test1Step reads the variant back from this caption, so the two captions must differ.
QString caption(Test1Variant variant)
{
    return QString::fromUtf16(variant == Test1Variant::First ? VariantICaption : VariantIICaption);
}

QFont sansSerif(double points, bool underline = false)
{
    QFont font = common::classicPointFont(points, true);
    font.setUnderline(underline);
    return font;
}

// How far the marks of Й and Ё rise above the ascent of FONT, whose line the
// answer box centres on its ascent and descent.
int marksAboveAscent(const QFont& font)
{
    const QFontMetrics metrics(font);
    // The top of the tight box is negative above the baseline; if it is -25 and the ascent 22, the
    // marks rise 3 pixels above the ascent, and a face whose marks stay inside its ascent gives 0.
    return std::max(0, -metrics.tightBoundingRect(QStringLiteral("ЁЙ")).top() - metrics.ascent());
}

template <typename Window> void showWindow(std::unique_ptr<Window>& window, Form1* main)
{
    // Made once with the main window and kept in WINDOW, so a later call shows the same window
    // with its state, such as the forum's text.
    if (!window)
        window = std::make_unique<Window>(main);
    common::showInFront(window.get());
}

// The buttons of the bottom row by their use. Test 1's step k is Command k.
constexpr int Test1ScoreButton = 6;
// Test 2's steps, word 1 to 5.
constexpr int Test2StepButton[WordsPerTest] = {7, 8, 9, 10, 12};
// Button 11 sits between Test 2's step buttons, so its fifth step is Command 12:
// Test2StepButton[4] is 12, not 11.
constexpr int EmptySlotsButton = 11;
constexpr int Test2ScoreButton = 13;

} // namespace

void askExitQuestion()
{
    const common::BoxAnswer answer =
        common::showMessageBox(QStringLiteral("Выйти из программы?"), QStringLiteral("Выход"),
                               common::BoxIcon::Question, common::BoxButtons::YesNo);
    // Any answer other than No ends the program with code 0.
    if (answer == common::BoxAnswer::No)
        return;
    common::exitProgram(0);
}

Form1::Form1()
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Флажки"));
    // The menus must exist before setGeometry below, which measures the menu bar's height.
    buildControls();
    buildMenus();
    // The client area, under the menu bar, starts at a fixed place on the screen.
    setGeometry(twips(2190), twips(1920) - menuBar()->sizeHint().height(), twips(11520),
                twips(6975) + menuBar()->sizeHint().height());
    // The window keeps the size of its contents and cannot be resized.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    Form_Load();
}

Form1::~Form1() = default;

void Form1::buildControls()
{
    auto* client = new QWidget(this);
    client->setFixedSize(twips(11520), twips(6975));
    common::setGroundColour(client, common::LightBlue);
    setCentralWidget(client);

    QFont letterFont = common::sansFamilyFont(QStringLiteral("Trebuchet MS"));
    letterFont.setPointSize(12);
    letterFont.setBold(true);

    // Image n-1 of the vector is flag n, as the loop below reads it.
    std::vector<QImage> flags = drawFlags();
    for (int n = 1; n <= FlagCount; ++n) {
        const int row = (n - 1) / FlagsPerRow, column = (n - 1) % FlagsPerRow;
        auto* flag = new ImageControl(client);
        flag->setObjectName(QStringLiteral("Pic%1").arg(n));
        // Columns lie 1440 twips apart and rows 960; each flag's letter lies 360 twips above its
        // picture.
        flag->setGeometry(twipsRect(120 + 1440 * column, 600 + 960 * row, 1215, 615));
        flag->setPicture(QPixmap::fromImage(std::move(flags[static_cast<size_t>(n - 1)])));
        flag->setToolTip(flagToolTip(n));
        // Each picture passes its own flag number to Pic_Click.
        connect(flag, &ImageControl::clicked, this, [this, n] { Pic_Click(n); });
        Pic[n] = flag;

        auto* letter = new QLabel(flagLetter(n), client);
        letter->setObjectName(QStringLiteral("Label%1").arg(n));
        letter->setGeometry(twipsRect(120 + 1440 * column, 240 + 960 * row, 1215, 255));
        // The flag of the row above covers the label's top pixel: the letter
        // is set below it.
        letter->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        // The flag of the row above starts 360 twips before its row's start and is 615 tall, so it
        // ends 255 twips past that start, 15 twips into this label, which begins at 240.
        letter->setContentsMargins(0, 1, 0, 0);
        letter->setFont(letterFont);
        Label[n] = letter;
    }

    // picz gets no picture in this file; emptySlots copies whatever it shows into every slot,
    // which is how a slot is made empty.
    picz = new ImageControl(client, false, false);
    picz->setObjectName(QStringLiteral("picz"));
    picz->setGeometry(twipsRect(1560, 4440, 1215, 615));
    picz->setToolTip(QStringLiteral("Ёрунда"));

    for (int k = 1; k <= SlotCount; ++k) {
        auto* slot = new ImageControl(client);
        slot->setObjectName(QStringLiteral("Image%1").arg(k));
        // Slots lie 1320 twips apart in the strip between Line1 and the bottom row.
        slot->setGeometry(twipsRect(480 + 1320 * (k - 1), 5520, 1215, 615));
        Image[k] = slot;
    }

    // Text1 and Label34 share one place: Test 1 shows Text1 and hides Label34, Test 2 does the
    // reverse.
    Text1 = new QLineEdit(client);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setGeometry(twipsRect(600, 6240, 3615, 480));
    common::takeOnlyWindows1251(Text1);
    // Text1's font and colour are given at its first showing (showText1).
    Text1->hide();

    Label34 = new QLabel(client);
    Label34->setObjectName(QStringLiteral("Label34"));
    Label34->setGeometry(twipsRect(600, 6240, 3615, 465));
    Label34->setFrameStyle(QFrame::Box | QFrame::Plain);
    Label34->setAlignment(Qt::AlignCenter);
    Label34->setFont(sansSerif(18));
    common::setGroundColour(Label34, common::LightYellow);
    Label34->hide();

    struct ButtonPlace
    {
        int left, width;
        const char16_t* caption;
    };
    // Every button is 6240 twips down; buttons that share a place are never shown together. Steps
    // 1 to 5 of Test 1 and the Удалить button stand at 4320, Test 2's steps at 5640, and the two
    // full-width score buttons at the left.
    const ButtonPlace places[CommandCount] = {
        {4320, 1335, VariantICaption}, {4320, 1335, VariantICaption}, {4320, 1335, VariantICaption},
        {4320, 1335, VariantICaption}, {4320, 1335, VariantICaption}, {240, 11295, u"Результат"},
        {5640, 1215, u"Дальше"},       {5640, 1215, u"Дальше"},       {5640, 1215, u"Дальше"},
        {5640, 1215, u"Дальше"},       {4320, 1335, u"Удалить"},      {5640, 1215, u"Дальше"},
        {120, 11295, u"Результат"},
    };
    // Entry n-1 handles Command n, so this order must match places above.
    void (Form1::*handlers[CommandCount])() = {
        &Form1::Command1_Click,  &Form1::Command2_Click,  &Form1::Command3_Click,
        &Form1::Command4_Click,  &Form1::Command5_Click,  &Form1::Command6_Click,
        &Form1::Command7_Click,  &Form1::Command8_Click,  &Form1::Command9_Click,
        &Form1::Command10_Click, &Form1::Command11_Click, &Form1::Command12_Click,
        &Form1::Command13_Click,
    };
    for (int n = 1; n <= CommandCount; ++n) {
        const ButtonPlace& place = places[n - 1];
        auto* button = new QPushButton(QString::fromUtf16(place.caption), client);
        button->setObjectName(QStringLiteral("Command%1").arg(n));
        button->setGeometry(twipsRect(place.left, 6240, place.width, 495));
        if (n == Test1ScoreButton || n == Test2ScoreButton)
            button->setFont(sansSerif(13.5, true));
        // Every button stays hidden until a test shows it.
        button->hide();
        connect(button, &QPushButton::clicked, this, handlers[n - 1]);
        Command[n] = button;
    }
    // Tab order: Text1, then the buttons by number.
    QWidget::setTabOrder(Text1, Command[1]);
    for (int n = 2; n <= CommandCount; ++n)
        QWidget::setTabOrder(Command[n - 1], Command[n]);

    auto makeLine = [client](const char* name, int top) {
        auto* line = new QFrame(client);
        line->setObjectName(QString::fromLatin1(name));
        // A band 5 pixels high, centred on the twip position by the -2.
        line->setGeometry(0, twips(top) - 2, twips(11520), 5);
        line->setAutoFillBackground(true);
        line->setBackgroundRole(QPalette::Highlight);
        return line;
    };
    Line1 = makeLine("Line1", 5280);
    Line3 = makeLine("Line3", 6840);
}

void Form1::buildMenus()
{
    auto addMenu = [this](const char* name, const QString& text) {
        QMenu* menu = menuBar()->addMenu(text);
        menu->setObjectName(QString::fromLatin1(name));
        return menu;
    };
    auto addItem = [this](QMenu* menu, const char* name, const QString& text, QKeySequence key,
                          void (Form1::*handler)()) {
        QAction* action = menu->addAction(text);
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcut(key);
        connect(action, &QAction::triggered, this, handler);
        return action;
    };
    mmu1 = addMenu("mmu1", QStringLiteral("Файл"));
    mmu2 = addItem(mmu1, "mmu2", QStringLiteral("Начать Тест №1 Вариант I"), Qt::Key_F2,
                   &Form1::mmu2_Click);
    mmu10 = addItem(mmu1, "mmu10", QStringLiteral("Начать Тест №1 Вариант II"), QKeySequence(),
                    &Form1::mmu10_Click);
    mmu3 = addItem(mmu1, "mmu3", QStringLiteral("Начать Тест №2"), Qt::Key_F3, &Form1::mmu3_Click);
    mmu4 = addItem(mmu1, "mmu4", QStringLiteral("Выход"), Qt::Key_F12, &Form1::mmu4_Click);

    mm5 = addMenu("mm5", QStringLiteral("Справка"));
    mm6 = addItem(mm5, "mm6", QStringLiteral("Помощь"), Qt::Key_F1, &Form1::mm6_Click);
    mm7 = addItem(mm5, "mm7", QStringLiteral("О программе"), QKeySequence(), &Form1::mm7_Click);
    mm8 = addItem(mm5, "mm8", QStringLiteral("Об авторах"), QKeySequence(), &Form1::mm8_Click);

    mm9 = addMenu("mm9", QStringLiteral("Дополнительно"));
    mm10 = addItem(mm9, "mm10", QStringLiteral("Форум"), QKeySequence(), &Form1::mm10_Click);
}

const QPixmap& Form1::flagPicture(int n) const
{
    // A reference to the picture held by the control, so it follows any later change to that
    // control.
    return Pic[n]->picture();
}

SlotKeys Form1::slotKeys() const
{
    // Slot k's key goes to index k-1; slotsSpell and firstEmptySlot compare these keys, not the
    // pixmaps.
    SlotKeys keys{};
    for (int k = 1; k <= SlotCount; ++k)
        keys[static_cast<size_t>(k - 1)] = Image[k]->pictureKey();
    return keys;
}

FlagKeys Form1::flagKeys() const
{
    FlagKeys keys{};
    for (int n = 1; n <= FlagCount; ++n)
        keys[static_cast<size_t>(n - 1)] = Pic[n]->pictureKey();
    return keys;
}

void Form1::Form_Load()
{
    // At the start the slots are hidden; each test shows the ones it uses.
    for (ImageControl* slot : Image)
        slot->hide();
}

void Form1::closeEvent(QCloseEvent* event)
{
    // The close box asks the exit question; on No the window stays.
    event->ignore();
    // On Yes askExitQuestion ends the program; on No the ignored event leaves the window open.
    askExitQuestion();
}

void Form1::mmu4_Click()
{
    askExitQuestion();
}

void Form1::mm6_Click()
{
    showWindow(form2_, this);
}

void Form1::mm7_Click()
{
    showWindow(form3_, this);
}

void Form1::mm8_Click()
{
    showWindow(form4_, this);
}

void Form1::mm10_Click()
{
    showWindow(form5_, this);
}

void Form1::Pic_Click(int n)
{
    // firstEmptySlot gives a 1-based slot number, or 0 when every slot is taken.
    const int k = firstEmptySlot(slotKeys());
    if (k == 0) {
        common::showMessageBox(QStringLiteral("Нет места"), QStringLiteral("Ошибка"),
                               common::BoxIcon::Stop);
        return;
    }
    // The clicked flag's picture goes into the slot, so its key can later match that flag's key.
    Image[k]->setPicture(flagPicture(n));
}

void Form1::emptySlots()
{
    // Copying picz's picture gives each slot the same key as picz, which is what marks a slot
    // empty.
    for (ImageControl* slot : Image)
        slot->setPicture(picz->picture());
}

void Form1::showScore()
{
    // Correct holds the number of right answers in the test just finished.
    common::showMessageBox(QStringLiteral("Ваш результат ") + QString::number(Correct),
                           QStringLiteral("Результат"), common::BoxIcon::Information);
}

void Form1::mmu2_Click()
{
    startTest1(Test1Variant::First);
}

void Form1::mmu10_Click()
{
    startTest1(Test1Variant::Second);
}

void Form1::startTest1(Test1Variant variant)
{
    // Correct restarts at zero for each test.
    Correct = 0;
    common::showMessageBox(QStringLiteral("Напишите слово зашифрованное флажками"),
                           QStringLiteral("Подсказка"), common::BoxIcon::Question);
    // Test 1 works with the typed answer box; Label34, Test 2's word, is hidden below.
    showText1();
    Command[1]->show();
    // Every other button is hidden, including any shown by an unfinished Test 2.
    for (int n = 2; n <= CommandCount; ++n)
        Command[n]->hide();
    Label34->hide();
    showTest1Word(variant, 1);
    // Each step reads the variant from its own button, so all five get the caption.
    for (int k = 1; k <= WordsPerTest; ++k)
        Command[k]->setText(caption(variant));
}

// Text1 stays hidden until the first test: it gets its font and colour when it
// is first shown, so that the start does not load a font nobody sees yet.
void Form1::showText1()
{
    if (!text1Dressed_) {
        // Done once, on the first showing; text1Dressed_ records it.
        Text1->setFont(sansSerif(18));
        // The line goes lower by as much as the marks rise, so that they lie
        // inside the frame: the face's descent leaves room below.
        Text1->setTextMargins(0, marksAboveAscent(Text1->font()), 0, 0);
        Text1->setStyleSheet(
            QStringLiteral("QLineEdit { background: %1; }").arg(common::LightYellow.name()));
        text1Dressed_ = true;
    }
    Text1->show();
}

void Form1::showTest1Word(Test1Variant variant, int k)
{
    // A 4-letter word fills slots 1 to 4 and hides the rest; letters beyond SlotCount would not be
    // shown.
    const std::vector<int>& flags = test1Word(variant, k).flags;
    for (int slot = 1; slot <= SlotCount; ++slot) {
        if (slot <= static_cast<int>(flags.size())) {
            Image[slot]->setPicture(flagPicture(flags[static_cast<size_t>(slot - 1)]));
            Image[slot]->show();
        } else {
            Image[slot]->hide();
        }
    }
}

void Form1::test1Step(int k)
{
    // The caption set by startTest1 is the only record of the variant.
    const Test1Variant variant = Command[k]->text() == caption(Test1Variant::First)
                                     ? Test1Variant::First
                                     : Test1Variant::Second;
    const QString word = QString::fromUtf16(test1Word(variant, k).word);
    // isRightTypedAnswer decides whether the typed text counts as the word; the pupil is told
    // either way.
    if (isRightTypedAnswer(Text1->text(), word)) {
        common::showMessageBox(QStringLiteral("Правильно!"), QStringLiteral("Ответ"),
                               common::BoxIcon::Exclamation);
        ++Correct;
    } else {
        common::showMessageBox(QStringLiteral("Неверно!"), QStringLiteral("Ответ"),
                               common::BoxIcon::Exclamation);
    }

    // Before the last word the next word's flags are shown, the box is cleared and the next step's
    // button replaces this one.
    if (k < WordsPerTest) {
        showTest1Word(variant, k + 1);
        Text1->clear();
        Command[k]->hide();
        Command[k + 1]->show();
        return;
    }
    for (ImageControl* slot : Image)
        slot->hide();
    if (variant == Test1Variant::Second)
        Text1->clear();
    Text1->hide();
    Command[k]->hide();
    // Only the score button is left, for showing Correct.
    Command[Test1ScoreButton]->show();
}

void Form1::mmu3_Click()
{
    Correct = 0;
    Label34->show();
    // A score button left from an earlier Test 2 is hidden before the new one starts.
    Command[Test2ScoreButton]->hide();
    common::showMessageBox(QStringLiteral("Нажимайте на флажки для зашифровки слова флажками"),
                           QStringLiteral("Подсказка"), common::BoxIcon::Question);
    Command[Test2StepButton[0]]->show();
    for (int step = 2; step <= WordsPerTest; ++step)
        Command[Test2StepButton[step - 1]]->hide();
    Text1->hide();
    // Buttons 1 to 6, Test 1's steps and its score button, are hidden.
    for (int n = 1; n <= Test1ScoreButton; ++n)
        Command[n]->hide();
    for (ImageControl* slot : Image)
        slot->show();
    Command[EmptySlotsButton]->show();
    // All slots start empty, and Label34 shows the first word to spell.
    emptySlots();
    Label34->setText(QString::fromUtf16(test2Word(1).word));
}

void Form1::test2Step(int step)
{
    // The slots are right only if their keys match the keys of the word's flags, by slotsSpell's
    // rule.
    const bool right = slotsSpell(slotKeys(), flagKeys(), test2Word(step).flags);
    common::showMessageBox(right ? QStringLiteral("Правильно!") : QStringLiteral("Неверно!"),
                           QStringLiteral("Ответ"), common::BoxIcon::Exclamation);
    if (right)
        ++Correct;

    // Test2StepButton is 0-based: step 4 hides index 3, Command 10, and shows index 4, Command 12.
    Command[Test2StepButton[step - 1]]->hide();
    if (step < WordsPerTest) {
        Label34->setText(QString::fromUtf16(test2Word(step + 1).word));
        Command[Test2StepButton[step]]->show();
    } else {
        Command[Test2ScoreButton]->show();
    }
    // The slots are emptied after every step, including the last.
    emptySlots();
    // After the last word only the score button, Command 13, stays in the bottom row.
    if (step == WordsPerTest) {
        Label34->hide();
        Command[EmptySlotsButton]->hide();
    }
}

} // namespace korventa
