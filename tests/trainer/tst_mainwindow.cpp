/*
 * GUI tests of the main menu window frmMain. They check how it fills the address and port from
 * IP.ini, including files that are too large and names that point at folders, pipes, devices or
 * broken links. They also check that address and port lock once the exercise opens, the tab order,
 * caption contrast on the buttons, and a damaged background picture. init copies menu.jpg from
 * VERITABULA_FOLDER into a fresh temporary current folder and installs a message box recorder;
 * cleanup undoes this in reverse order, after the windows are destroyed.
 */
#include "application.h"
#include "authorswindow.h"
#include "expressionwindow.h"
#include "ipsettings.h"
#include "mainwindow.h"
#include "messagebox.h"
#include "program.h"
#include "testsupport.h"
#include "theorywindow.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <memory>

using namespace veritabula;

class MainWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void shouldFillFieldsFromSettingsFile_data();
    void shouldFillFieldsFromSettingsFile();
    void shouldLockAddressAndPortOnceTheExerciseOpens();
    void shouldStartFocusAtFirstInTabOrder();
    void shouldDrawButtonCaptionsDarkOnTheFace_data();
    void shouldDrawButtonCaptionsDarkOnTheFace();
    void shouldLeaveTheBackgroundEmptyWhenThePictureIsBroken_data();
    void shouldLeaveTheBackgroundEmptyWhenThePictureIsBroken();
    void shouldDrawTheWindow();

private:
    std::unique_ptr<testsupport::TemporaryCurrentFolder> folder_;
    std::unique_ptr<common::MessageBoxRecorder> boxes_;
};

void MainWindowTest::init()
{
    // The background the build lays out beside the program.
    folder_ = std::make_unique<testsupport::TemporaryCurrentFolder>(VERITABULA_FOLDER,
                                                                    QStringList{"menu.jpg"});
    // Exactly one file must be copied, so tests that expect a background picture find one.
    QCOMPARE(folder_->copied(), 1);
    boxes_ = std::make_unique<common::MessageBoxRecorder>();
}

void MainWindowTest::cleanup()
{
    destroyWindows();
    boxes_.reset();
    folder_.reset();
}

void MainWindowTest::shouldFillFieldsFromSettingsFile_data()
{
    // What lies under the name IP.ini, and what the box, if any, says why.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("port");
    QTest::addColumn<QString>("reason");
    // Adds a row: test name, kind of object placed under IP.ini, expected port, and a word the
    // error box must contain (empty means no box).
    const auto row = [](const char* name, const char* kind, const char* port, const char* reason) {
        QTest::addRow("%s", name) << QString(kind) << QString(port) << QString(reason);
    };
    row("no file", "none", "", "");
    row("file", "file", "49003", "");
    row("file at the size bound", "bound", "49003", "");
    row("folder", "folder", "", "папка");
    row("named pipe", "fifo", "", "канал");
    row("link to an endless device", "zero", "", "устройство");
    row("file over the size bound", "huge", "", "слишком большой");
    row("link that leads nowhere", "dangling", "", "ссылка");
    row("links in a loop", "loop", "", "кольцо");
}

void MainWindowTest::shouldFillFieldsFromSettingsFile()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    const QString name = QStringLiteral("IP.ini");
    const QString path = folder_->filePath(name);
    QByteArray file("ip=127.0.0.1\r\nport=49003\r\n");
    std::unique_ptr<testsupport::FifoPeer> fifo;
    if (kind == "file") {
        folder_->writeFile(name, file);
    } else if (kind == "bound" || kind == "huge") {
        // The 26-byte text is padded with spaces to exactly MaxIpSettingsBytes. "huge" adds one
        // more byte, just over the bound.
        file.append(QByteArray(MaxIpSettingsBytes - file.size(), ' '));
        folder_->writeFile(name, kind == "bound" ? file : file + " ");
    } else if (kind != "none") {
        // Puts a folder, pipe, link or loop under the name. For a pipe, fifo watches whether the
        // program ever opens it.
        QVERIFY(testsupport::placeNonFile(path, kind, &fifo));
    }
    createWindows();

    QTEST(frmMain->EditPort->text(), "port");
    // Address and port are filled together or not at all.
    QCOMPARE(frmMain->EditIP->text().isEmpty(), frmMain->EditPort->text().isEmpty());
    if (fifo)
        QVERIFY2(!fifo->touched(), "the named pipe was opened");
    // A refusal shows exactly one Stop box, captioned with the program name, naming the file and
    // the reason.
    QCOMPARE(boxes_->count(), reason.isEmpty() ? 0 : 1);
    if (!reason.isEmpty()) {
        QCOMPARE(boxes_->last().caption, QStringLiteral("Veritabula"));
        QCOMPARE(boxes_->last().icon, common::BoxIcon::Stop);
        QVERIFY2(boxes_->last().text.contains(name) && boxes_->last().text.contains(reason),
                 qPrintable(boxes_->last().text));
    }
    // Whatever lies under the name, only the main menu is shown.
    QVERIFY(frmMain->isVisible() && !frmTable->isVisible() && !frmTeor->isVisible());
}

void MainWindowTest::shouldLockAddressAndPortOnceTheExerciseOpens()
{
    createWindows();
    // Any port lets the exercise open.
    frmMain->EditPort->setText(QStringLiteral("1"));
    frmMain->N1->trigger(); // "О программе" opens beside the menu
    QVERIFY(FormInfo->isVisible() && frmMain->isVisible());
    QTest::mouseClick(frmMain->btnTabl, Qt::LeftButton);
    QVERIFY(frmTable->isVisible() && !frmMain->isVisible());
    frmTable->N2Click();
    QVERIFY(frmMain->isVisible() && !frmTable->isVisible());
    // After a return from the exercise, address and port are locked but the name stays editable.
    QVERIFY(!frmMain->EditIP->isEnabled() && !frmMain->EditPort->isEnabled());
    QVERIFY(frmMain->EditName->isEnabled());
    QTest::mouseClick(frmMain->btnTeor, Qt::LeftButton);
    QVERIFY(frmTeor->isVisible() && !frmMain->isVisible());
}

void MainWindowTest::shouldStartFocusAtFirstInTabOrder()
{
    createWindows();
    frmMain->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(frmMain));
    QCOMPARE(testsupport::focusRing(frmMain).join(QLatin1Char(' ')),
             QStringLiteral("btnTabl btnTeor EditIP EditName EditPort"));
}

void MainWindowTest::shouldDrawButtonCaptionsDarkOnTheFace_data()
{
    QTest::addColumn<QString>("button");
    QTest::addRow("Заполнение таблицы истинности") << QStringLiteral("btnTabl");
    QTest::addRow("Теория") << QStringLiteral("btnTeor");
}

// Whatever colour the window gives a button's text, its caption is drawn in
// the button-text colour of the desktop: readable on the button's face.
void MainWindowTest::shouldDrawButtonCaptionsDarkOnTheFace()
{
    QFETCH(QString, button);
    createWindows();
    auto* control = frmMain->findChild<QPushButton*>(button);
    const QString caption = control->text();
    // One grab with the caption and one without. Pixels that differ belong to the caption.
    const QImage written = control->grab().toImage();
    control->setText(QString());
    const QImage face = control->grab().toImage();
    control->setText(caption);

    // Contrast as the web's accessibility guidelines measure it.
    const auto luminance = [](QColor colour) {
        // sRGB channel linearisation for relative luminance, followed by the standard weighting of
        // R, G and B.
        const auto linear = [](float c) {
            return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
        };
        return 0.2126f * linear(colour.redF()) + 0.7152f * linear(colour.greenF()) +
               0.0722f * linear(colour.blueF());
    };
    // Equal colours give a ratio of 1. The best pixel must reach 7:1; black on white gives
    // (1+0.05)/(0+0.05) = 21.
    float best = 1;
    for (int y = 0; y < face.height(); ++y) {
        for (int x = 0; x < face.width(); ++x) {
            const float text = luminance(written.pixelColor(x, y));
            const float ground = luminance(face.pixelColor(x, y));
            best =
                std::max(best, (std::max(text, ground) + 0.05f) / (std::min(text, ground) + 0.05f));
        }
    }
    QVERIFY2(best >= 7, qPrintable(QStringLiteral("contrast %1 : 1").arg(best)));
}

void MainWindowTest::shouldLeaveTheBackgroundEmptyWhenThePictureIsBroken_data()
{
    testsupport::addPictureDamageRows();
}

void MainWindowTest::shouldLeaveTheBackgroundEmptyWhenThePictureIsBroken()
{
    QFETCH(QString, damage);
    std::unique_ptr<testsupport::FifoPeer> fifo;
    // Damages menu.jpg in the way the row names, for example by placing a pipe under that name.
    QVERIFY(folder_->spoilPicture(QStringLiteral("menu.jpg"), damage, &fifo));
    createWindows();
    QVERIFY(frmMain->isVisible());
    // A bad picture leaves the background empty and shows no box.
    QVERIFY(frmMain->Image1->pixmap().isNull());
    QCOMPARE(boxes_->count(), 0);
    if (fifo)
        QVERIFY2(!fifo->touched(), "the named pipe was opened");
}

void MainWindowTest::shouldDrawTheWindow()
{
    // An address is set so the screenshot shows filled fields.
    folder_->writeFile(QStringLiteral("IP.ini"), "ip=192.168.1.10\r\nport=49003\r\n");
    createWindows();
    // The background is read at start.
    QVERIFY(!frmMain->Image1->pixmap().isNull());
    frmMain->EditName->setText(QStringLiteral("Ученик"));
    testsupport::saveScreenshot(frmMain, QStringLiteral("veritabula-main-menu"));
}

int main(int argc, char** argv)
{
    common::Application app(argc, argv, QStringLiteral("Veritabula"));
    // Closing a window must not end the test's event loop.
    app.setQuitOnLastWindowClosed(false);
    MainWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_mainwindow.moc"
