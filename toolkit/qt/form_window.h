// The top-level window of one form: its frame, menu bar and the views of its controls.
#pragma once

#include <memory>
#include <vector>

#include <QIcon>
#include <QMenuBar>
#include <QPoint>
#include <QSize>
#include <QWidget>

#include "toolkit/form.h"
#include "toolkit/qt/control_views.h"

namespace qvn::qt {

class CaptionBar;

// Shows a form as the window system frames it: title bar or none, its boxes, taskbar entry,
// fixed or resizable, at its place and size (15 twips to a pixel). Its close box and the
// user's moves go to the model; the window itself never closes or unloads anything.
// It owns the views of the form's controls, which it builds once, in design order, so
// that Tab walks them in that order. A disabled form keeps its look: the view drops the
// user's input to it instead (see DesktopView). A window that opens takes the keyboard,
// on its first control that Tab reaches; Return presses the form's default button (or the
// button that has the focus), Escape its cancel button.
class FormWindow final : public QWidget {
public:
    FormWindow(toolkit::Form& form, InputGate& gate);
    ~FormWindow() override;

    toolkit::Form& form() const { return form_; }
    const std::vector<std::unique_ptr<ControlView>>& views() const { return views_; }

    // Mirrors the form's caption, colour, place, size and visible. A window that opens
    // while owner (another, disabled window) stands stays in front of it as its dialog.
    void sync(QWidget* owner = nullptr);
    void set_program_icon(const QIcon& icon);
    // False from the moment the window opens until it has been painted once.
    bool painted() const { return painted_; }

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void build_views();
    void set_owner(QWidget* owner);
    void take_focus();
    // The reachable button of the form marked default (or cancel); null when none.
    QWidget* marked_button(bool cancel) const;
    QMenuBar* menu_bar();
    QSize widget_size() const;
    // The width of the frame the window draws itself, in pixels (0 when the window system
    // frames it).
    int frame_width() const;
    // The window system's frame around a titled window; it varies with the desktop.
    static constexpr int kFrameWidth = 8;
    static constexpr int kFrameHeight = 30;
    // The frame and the title bar of a window that draws its own.
    static constexpr int kOwnFrame = 3;
    static constexpr int kCaptionHeight = 18;

    toolkit::Form& form_;
    InputGate& gate_;
    QWidget* client_ = nullptr;
    QMenuBar* menu_bar_ = nullptr;
    CaptionBar* caption_bar_ = nullptr;  // a title bar of our own, or null
    bool own_border_ = false;            // a bordered window without title bar: we draw the line
    bool syncing_ = false;
    bool painted_ = false;
    QPoint placed_at_{-1, -1};
    QSize sized_to_;
    std::vector<std::unique_ptr<ControlView>> views_;
};

}  // namespace qvn::qt
