/*
 * Declares the theory window, a main window whose scroll area holds a page with one picture label;
 * its two menu actions either return to the main menu or end the program.
 */
#pragma once

#include <QMainWindow>

class QAction;
class QCloseEvent;
class QLabel;
class QMenuBar;
class QScrollArea;
class QShowEvent;

namespace veritabula {

// The theory page: one tall picture in a window that scrolls vertically.
class TfrmTeor : public QMainWindow
{
public:
    TfrmTeor();

    QMenuBar* MainMenu1 = nullptr;
    QAction* N1 = nullptr;
    QAction* N2 = nullptr;
    QLabel* Image1 = nullptr;

    void FormCreate();
    void N1Click();
    void N2Click();

    QScrollArea* scrollArea() const { return scroll_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void fitPage();

    QScrollArea* scroll_ = nullptr;
    QWidget* page_ = nullptr;
    // Set only while N2Click runs; closeEvent refuses every close at other times.
    bool leaving_ = false;
    // Set on first show, so the picture is read once.
    bool pictureRead_ = false;
};

} // namespace veritabula
