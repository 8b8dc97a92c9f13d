// The base of every control: the properties all kinds share, the design state a control
// returns to when its form unloads, and the gate that lets a user's input through.
//
// The toolkit is headless. A control is a plain object; the Qt binding (toolkit/qt/) only
// mirrors it and feeds the user's input back in through the user_* calls. Changes made from
// code never come back as events from the screen: only the model raises events.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace qvn::toolkit {

class Form;

// A Windows colour value, &HBBGGRR: red in the lowest byte.
using Color = std::uint32_t;
inline constexpr Color kLightGrey = 0xC0C0C0;  // the button face of the old desktop
inline constexpr Color kWhite = 0xFFFFFF;      // the window colour
inline constexpr Color kBlack = 0x000000;

enum class ControlKind {
    CommandButton,
    CheckBox,
    Label,
    Frame,
    ListBox,
    TextBox,
    PictureBox,
    Image,
    Menu,
    HScrollBar,
    Timer,
    FileList,
    DirList,
    DriveList,
};

enum class Alignment { Left, Right, Center };
enum class Border { None, Single };

struct Font {
    std::string name = "MS Sans Serif";
    double size = 8.25;  // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool operator==(const Font&) const = default;
};

// Place and size in twips (15 to a pixel). Fractions occur: a centred window may stand at
// 2092.5.
struct Rect {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
    bool operator==(const Rect&) const = default;
};

// What a user's input did: taken, ignored because the control can't be reached (hidden or
// disabled, itself, a container or its form), or not a kind of input this control takes.
enum class Input { Taken, Ignored, NotSupported };

class Control {
public:
    Control(Form& form, Control* container, ControlKind kind, std::string name);
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    const std::string& name() const { return name_; }
    ControlKind kind() const { return kind_; }
    Form& form() const { return form_; }
    // The frame (or, for a menu entry, the menu) this control stands in; null for the form.
    Control* container() const { return container_; }

    const std::string& caption() const { return common_.caption; }
    void set_caption(std::string caption);
    // Text boxes hold their own text; a list's text is its selected entry.
    virtual std::string text() const { return common_.caption; }

    bool enabled() const { return common_.enabled; }
    void set_enabled(bool enabled);
    bool visible() const { return common_.visible; }
    void set_visible(bool visible);

    Color backcolor() const { return common_.backcolor; }
    void set_backcolor(Color c);
    Color forecolor() const { return common_.forecolor; }
    void set_forecolor(Color c);
    const Font& font() const { return common_.font; }
    void set_font(Font f);
    Alignment alignment() const { return common_.alignment; }
    void set_alignment(Alignment a);
    Border border() const { return common_.border; }
    void set_border(Border b);

    const Rect& place() const { return common_.place; }
    void set_place(Rect r);

    const std::string& tag() const { return common_.tag; }
    void set_tag(std::string tag) { common_.tag = std::move(tag); }

    // True while a user can act on the control: it, every container and its form are
    // visible and enabled, and the form is loaded.
    bool reachable() const;

    // A user's input. Each checks reachable() first; kinds that don't take an input say so.
    virtual Input user_click() { return Input::NotSupported; }
    virtual Input user_select(int /*index*/) { return Input::NotSupported; }
    virtual Input user_dblclick(int /*index*/) { return Input::NotSupported; }
    virtual Input user_type(const std::string& /*text*/) { return Input::NotSupported; }
    virtual Input user_scroll(int /*value*/) { return Input::NotSupported; }

    // Takes the current state as the design state; restore_design puts it back. The form
    // seals its controls at its first load and restores them when it unloads.
    virtual void seal_design() { design_ = common_; }
    virtual void restore_design();

protected:
    // Tells the screen that this control changed; cheap, the binding coalesces.
    void changed();
    // Runs an event handler of the program, as the one UI thread does.
    // Does nothing when no handler is wired.
    void raise(const std::function<void()>& handler);

private:
    struct Common {
        std::string caption;
        bool enabled = true;
        bool visible = true;
        Color backcolor = kLightGrey;
        Color forecolor = kBlack;
        Font font;
        Alignment alignment = Alignment::Left;
        Border border = Border::None;
        Rect place;
        std::string tag;
    };

    Form& form_;
    Control* container_;
    ControlKind kind_;
    std::string name_;
    Common common_;
    Common design_;
};

}  // namespace qvn::toolkit
