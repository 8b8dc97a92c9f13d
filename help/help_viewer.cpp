// The help viewer's layout and behaviour. Places and sizes are in twips.
#include "help/help_viewer.h"

#include <algorithm>

namespace qvn::help {

namespace {

using toolkit::Rect;

constexpr const char* kCaption = "Quorvane Help";
constexpr const char* kIndexHint =
    "Type the first letters of a word and press Find, or choose a keyword from the list.";
// The size of the window's inside when nothing has placed it yet.
constexpr Rect kDesignPlace{1800, 1200, 7200, 6600};
// Below this the controls no longer fit.
constexpr double kMinWidth = 3000;
constexpr double kMinHeight = 3000;

constexpr double kMargin = 120;
constexpr double kGap = 60;
constexpr double kButtonHeight = 375;

template <class T>
T& add(toolkit::Form& f, const char* name, const char* caption = "") {
    T& control = f.add<T>(nullptr, name);
    control.set_caption(caption);
    return control;
}

}  // namespace

HelpViewerControls make_helpviewer_controls(toolkit::Form& f) {
    f.set_caption(kCaption);
    f.set_client_sized(true);
    f.set_place(kDesignPlace);
    // Designated initializers run in the order written, so the controls join the form from
    // commcontents to topictext. The members are references and hold only while the form's
    // controls exist.
    return HelpViewerControls{
        .commcontents = add<toolkit::CommandButton>(f, "commcontents", "Contents"),
        .commindex = add<toolkit::CommandButton>(f, "commindex", "Index"),
        .commclose = add<toolkit::CommandButton>(f, "commclose", "Close"),
        .searchtext = add<toolkit::TextBox>(f, "searchtext"),
        .commfind = add<toolkit::CommandButton>(f, "commfind", "Find"),
        .topiclist = add<toolkit::ListBox>(f, "topiclist"),
        .topictext = add<toolkit::TextBox>(f, "topictext"),
    };
}

// FormBase is built first and supplies form, which make_helpviewer_controls needs; the bases must
// keep that order in the class.
HelpViewer::HelpViewer(toolkit::Desktop& desktop, files::FileSystem& fs)
    : FormBase(desktop, "helpviewer"), HelpViewerControls(make_helpviewer_controls(form)), fs_(fs) {
    topictext.set_multiline(true);
    topictext.set_scrollbar(true);
    topictext.set_locked(true);
    searchtext.set_visible(false);
    commfind.set_visible(false);
    // Return in the index searches; Escape closes.
    commfind.set_default(true);
    commclose.set_cancel(true);
    arrange();

    commcontents.on_click = [this] { list_contents(); };
    commindex.on_click = [this] {
        // list_index filters by the search text, so it is emptied first and every keyword is
        // listed. Find runs the same listing but keeps what was typed.
        searchtext.set_text("");
        list_index();
    };
    commfind.on_click = [this] { list_index(); };
    commclose.on_click = [this] { form.unload(); };
    topiclist.on_click = [this] { topiclist_Click(); };
    form.on_resize = [this] { arrange(); };
    // The next opening reads the file again.
    form.on_unload = [this] {
        help_.reset();
        index_.clear();
        file_.clear();
        entry_topics_.clear();
        // A place call may come before the next show call; its arrange then lays out the contents,
        // without a search line.
        mode_ = Mode::Contents;
    };
}

// Neither reads a file nor shows the window, so it can come before show_contents or show_index.
// Left and top are taken as given, while a width of 2000 becomes 3000.
void HelpViewer::place(Rect r) {
    form.load();
    r.width = std::max(r.width, kMinWidth);
    r.height = std::max(r.height, kMinHeight);
    form.set_place(r);
    arrange();
}

// The file is read before the list is filled from it, and the list is filled before the window
// shows.
void HelpViewer::show_contents(const std::string& file) {
    open(file);
    list_contents();
    form.show();
    form.set_focus();
}

void HelpViewer::show_index(const std::string& file, const std::string& key) {
    open(file);
    searchtext.set_text(key);
    list_index();
    form.show();
    form.set_focus();
}

void HelpViewer::open(const std::string& file) {
    form.load();
    // Kept even when reading fails, because the message in the window names the file.
    file_ = file;
    help_ = read_helpfile(fs_, file);
    // Made anew together with help_, since its topic numbers are positions in help_->topics.
    index_ = help_ ? helpindex(*help_) : std::vector<IndexEntry>{};
}

// Buttons along the top, the search line in the index, then the list above the topic.
void HelpViewer::arrange() {
    // A window made smaller than that by the user cuts the controls off at its edges.
    const double width = std::max(form.width(), kMinWidth);
    const double height = std::max(form.height(), kMinHeight);
    const double inner = width - 2 * kMargin;
    // Three buttons and two gaps have to fit: at the design width of 7200 inner is 6960 and each
    // button gets the full 1215, at 3000 inner is 2760 and each gets 880.
    const double button = std::min(1215.0, (inner - 2 * kGap) / 3);
    double top = kMargin;
    commcontents.set_place({kMargin, top, button, kButtonHeight});
    commindex.set_place({kMargin + button + kGap, top, button, kButtonHeight});
    commclose.set_place({kMargin + 2 * (button + kGap), top, button, kButtonHeight});
    top += kButtonHeight + kMargin;

    // The search line stands in the index only; the list takes its place in the contents.
    const double find = std::min(855.0, button);
    searchtext.set_place({kMargin, top, inner - find - kGap, kButtonHeight});
    commfind.set_place({width - kMargin - find, top, find, kButtonHeight});
    const bool index = mode_ == Mode::Index;
    searchtext.set_visible(index);
    commfind.set_visible(index);
    if (index) top += kButtonHeight + kMargin;
    const double rest = height - top - kMargin;
    // The list gets two fifths of what is left. In the index at the design height of 6600, top is
    // 1110 and rest 5370, so the list is 2148 high and the topic 3102. At kMinHeight rest is still
    // 1770, which keeps both heights positive.
    const double list = std::max(600.0, rest * 2 / 5);
    topiclist.set_place({kMargin, top, inner, list});
    topictext.set_place({kMargin, top + list + kMargin, inner, rest - list - kMargin});
}

void HelpViewer::list_contents() {
    // Set before arrange, which reads the mode to show or hide the search line.
    mode_ = Mode::Contents;
    form.set_caption(std::string(kCaption) + " - Contents");
    arrange();
    entry_topics_.clear();
    std::vector<std::string> titles;
    if (help_) {
        for (std::size_t t = 0; t < help_->topics.size(); ++t) {
            titles.push_back(help_->topics[t].title);
            entry_topics_.push_back(static_cast<int>(t));
        }
    }
    topiclist.set_entries(std::move(titles));
    if (!help_) {
        topictext.set_text("The help file " + file_ + " could not be read.");
        return;
    }
    // Sets no text itself: the first topic's text comes from topiclist_Click, which needs
    // entry_topics_ filled by now. Entry 0 exists, as a file without topics is not read.
    topiclist.set_list_index(0);
}

void HelpViewer::list_index() {
    mode_ = Mode::Index;
    form.set_caption(std::string(kCaption) + " - Index");
    arrange();
    entry_topics_.clear();
    std::vector<std::string> entries;
    const KeywordSearch search(searchtext.text());
    for (const IndexEntry& e : index_) {
        // Tests the bare keyword and not the shown text, so typing "(scan" does not find "cancel
        // (Scan)".
        if (!search.matches(e.keyword)) continue;
        entries.push_back(e.text);
        entry_topics_.push_back(e.topic);
    }
    topiclist.set_entries(std::move(entries));
    // The order matters: an unread file also leaves no entries and must be told as such. Blank
    // search text matches everything, so the hint is shown in place of an arbitrary first topic.
    if (!help_) {
        topictext.set_text("The help file " + file_ + " could not be read.");
    } else if (entry_topics_.empty()) {
        topictext.set_text("No keyword begins with \"" + searchtext.text() + "\".");
    } else if (searchtext.text().find_first_not_of(' ') == std::string::npos) {
        topictext.set_text(kIndexHint);
    } else {
        topiclist.set_list_index(0);
    }
}

void HelpViewer::topiclist_Click() {
    const int i = topiclist.list_index();
    // Guards against no selection and against a click after unloading has emptied help_ and
    // entry_topics_. Entries go through entry_topics_ because in the index an entry's position is
    // not its topic's number.
    if (!help_ || i < 0 || i >= static_cast<int>(entry_topics_.size())) return;
    const HelpTopic& topic =
        help_->topics[static_cast<std::size_t>(entry_topics_[static_cast<std::size_t>(i)])];
    topictext.set_text(topic.title + "\r\n\r\n" + topic.text);
}

}  // namespace qvn::help
