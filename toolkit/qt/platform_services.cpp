// The real clock, message box, beep and screen size.
#include "toolkit/qt/platform_services.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QThread>

#include "toolkit/qt/convert.h"

namespace qvn::qt {

QtClock::QtClock() {
    elapsed_.start();
}

toolkit::Millis QtClock::now() const {
    return elapsed_.elapsed();
}

void QtClock::sleep(toolkit::Millis ms) {
    if (ms > 0) QThread::msleep(static_cast<unsigned long>(ms));
}

namespace {

// The icon group of an old message box style: 16 stop, 32 question, 48 exclamation,
// 64 information.
QMessageBox::Icon icon_of(int style) {
    switch (style & 0xF0) {
        case 16:
            return QMessageBox::Critical;
        case 32:
            return QMessageBox::Question;
        case 48:
            return QMessageBox::Warning;
        case 64:
            return QMessageBox::Information;
        default:
            return QMessageBox::NoIcon;
    }
}

}  // namespace

int QtServices::message_box(const std::string& text, const std::string& title, int style) {
    if (before_modal_) before_modal_();
    // The button group: 0 is OK alone, 4 Yes and No; the program asks nothing else.
    const bool ok_only = (style & 0xF) == 0;
    QMessageBox box(icon_of(style), to_qstring(title), to_qstring(text),
                    ok_only ? QMessageBox::Ok : QMessageBox::Yes | QMessageBox::No);
    box.setWindowModality(Qt::ApplicationModal);
    if (ok_only) {
        box.setDefaultButton(QMessageBox::Ok);
        box.setEscapeButton(QMessageBox::Ok);
        box.exec();
        return toolkit::kAnswerOk;
    }
    // 256 makes the second button, No, the default; 0 the first.
    box.setDefaultButton((style & 0xF00) == 256 ? QMessageBox::No : QMessageBox::Yes);
    // Escape and the close box answer No, so nothing is done that the user didn't choose.
    box.setEscapeButton(QMessageBox::No);
    box.exec();
    return box.clickedButton() == box.button(QMessageBox::Yes) ? toolkit::kAnswerYes
                                                               : toolkit::kAnswerNo;
}

void QtServices::beep() {
    // The X bell is heard only where the desktop gives it a sound, and not at all on Wayland;
    // it is what is left without a sound server.
    if (!sound_.beep()) QApplication::beep();
}

std::optional<std::string> QtServices::sound_unavailable() {
    return sound_.unavailable();
}

toolkit::ScreenSize QtServices::screen() const {
    const QScreen* primary = QGuiApplication::primaryScreen();
    if (primary == nullptr) return {};
    const QSize size = primary->availableGeometry().size();
    return {size.width(), size.height()};
}

}  // namespace qvn::qt
