// The help viewer window, helpviewer: the contents and the keyword index of a help file.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "files/file_system.h"
#include "help/help_file.h"
#include "toolkit/controls.h"
#include "toolkit/form.h"

namespace qvn::help {

// A window of its own beside the program's windows: it lists the topics or the keywords of
// the help file it was given and shows the chosen topic. It reads the file on every opening
// and never writes it; a file it can't read is told in its own window. It never touches the
// other windows' state.
struct HelpViewerControls {
    toolkit::CommandButton& commcontents;
    toolkit::CommandButton& commindex;
    toolkit::CommandButton& commclose;
    toolkit::TextBox& searchtext;
    toolkit::CommandButton& commfind;
    toolkit::ListBox& topiclist;
    toolkit::TextBox& topictext;
};

HelpViewerControls make_helpviewer_controls(toolkit::Form& form);

class HelpViewer : public toolkit::FormBase, public HelpViewerControls {
public:
    HelpViewer(toolkit::Desktop& desktop, files::FileSystem& fs);
    HelpViewer(const HelpViewer&) = delete;
    HelpViewer& operator=(const HelpViewer&) = delete;

    // Places the window; its controls are arranged to fit the size.
    void place(toolkit::Rect r);
    // Reads file and shows its contents with the first topic.
    void show_contents(const std::string& file);
    // Reads file and shows its keyword index, searched for key.
    void show_index(const std::string& file, const std::string& key);

private:
    enum class Mode { Contents, Index };

    void open(const std::string& file);
    void arrange();
    void list_contents();
    void list_index();
    void topiclist_Click();

    files::FileSystem& fs_;
    std::string file_;
    std::optional<HelpFile> help_;
    // The keyword index of help_, made once per reading of the file.
    std::vector<IndexEntry> index_;
    Mode mode_ = Mode::Contents;
    // The topic of each entry of topiclist.
    std::vector<int> entry_topics_;
};

}  // namespace qvn::help
