// A window of the program. Show loads a form that isn't loaded (its Load runs) and then
// shows it; hide keeps every state; unload runs Unload once and puts every control back
// to its design state, so that the next show starts afresh. A disabled form takes no input.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "toolkit/control.h"

namespace qvn::toolkit {

class Desktop;

// How the window system frames the window.
struct WindowStyle {
    bool title_bar = true;
    bool close_box = true;
    bool min_box = true;
    bool max_box = true;
    bool taskbar = true;
    bool resizable = true;
    bool border = true;
    bool icon = true;  // the program's icon in the title bar
};

// A small dialog with a fixed single border and nothing else: no title bar, no boxes, no
// taskbar entry.
inline constexpr WindowStyle kBareDialog{.title_bar = false,
                                         .close_box = false,
                                         .min_box = false,
                                         .max_box = false,
                                         .taskbar = false,
                                         .resizable = false,
                                         .border = true,
                                         .icon = false};

class Form {
public:
    Form(Desktop& desktop, std::string name);
    ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    const std::string& name() const { return name_; }
    Desktop& desktop() const { return desktop_; }

    // Design: set before the first load.
    const WindowStyle& style() const { return style_; }
    void set_style(WindowStyle s) { style_ = s; }
    // When the window gives its client area rather than its outer size.
    bool client_sized() const { return client_sized_; }
    void set_client_sized(bool on) { client_sized_ = on; }

    // Creates a control of this form. Controls live as long as the form.
    template <class T, class... Args>
    T& add(Args&&... args) {
        auto control = std::make_unique<T>(*this, std::forward<Args>(args)...);
        T& ref = *control;
        controls_.push_back(std::move(control));
        return ref;
    }
    Control* find(const std::string& name) const;
    const std::vector<std::unique_ptr<Control>>& controls() const { return controls_; }

    const std::string& caption() const { return state_.caption; }
    void set_caption(std::string caption);
    Color backcolor() const { return state_.backcolor; }
    void set_backcolor(Color c);

    // Outer place and size in twips (or the client size, see client_sized).
    const Rect& place() const { return state_.place; }
    void set_place(Rect r);
    void set_left(double left);
    void set_top(double top);
    double left() const { return state_.place.left; }
    double top() const { return state_.place.top; }
    double width() const { return state_.place.width; }
    double height() const { return state_.place.height; }

    bool loaded() const { return loaded_; }
    bool visible() const { return state_.visible; }
    bool enabled() const { return state_.enabled; }

    std::function<void()> on_load;
    std::function<void()> on_unload;
    // After the user has resized the window; width() and height() give the new size.
    std::function<void()> on_resize;

    void load();
    void show();
    void hide();
    void unload();
    void set_enabled(bool enabled);
    // Brings the window to the front with the keyboard focus; nothing on a hidden form.
    void set_focus();

    // The user's close box: unloads the form when it has one and takes input.
    Input user_close();
    // The user moved the window on screen.
    void user_moved(double left, double top);
    // The user resized a resizable window to this size (outer, or the client area when the
    // form is client sized): Resize runs.
    Input user_resized(double width, double height);

private:
    struct State {
        std::string caption;
        Color backcolor = kLightGrey;
        Rect place;
        bool visible = false;
        bool enabled = true;
    };
    void changed();

    Desktop& desktop_;
    std::string name_;
    WindowStyle style_;
    bool client_sized_ = false;
    std::vector<std::unique_ptr<Control>> controls_;
    State state_;
    State design_;
    bool sealed_ = false;
    bool loaded_ = false;
    bool unloading_ = false;
};

// The form of a window class, made before the controls on it. Every window class derives
// from FormBase first and then from the struct of its controls, which its make function
// builds on the form and returns as typed references:
//   class Scanner : public FormBase, public ScannerControls { ... make_scanner_controls(form) };
struct FormBase {
    FormBase(Desktop& desktop, std::string name) : form(desktop, std::move(name)) {}
    Form form;
};

}  // namespace qvn::toolkit
