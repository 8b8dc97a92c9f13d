// Quorvane on screen: the program object on the real file system, shown through Qt.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include <QApplication>
#include <QIcon>
#include <QPixmap>

#include "app/artwork.h"
#include "app/settings.h"
#include "files/posix_file_system.h"
#include "program/program.h"
#include "toolkit/qt/convert.h"
#include "toolkit/qt/platform.h"

namespace {

// The user's configuration folder for the program: $XDG_CONFIG_HOME/quorvane, else
// ~/.config/quorvane; empty when there is no home.
std::string config_folder() {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    const char* home = std::getenv("HOME");
    if (config != nullptr && config[0] == '/')
        return (std::filesystem::path(config) / "quorvane").string();
    if (home != nullptr && home[0] != '\0') {
        return (std::filesystem::path(home) / ".config" / "quorvane").string();
    }
    return {};
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quorvane"));
    qvn::qt::QtPlatform platform(app);
    platform.set_program_icon(
        QIcon(QPixmap::fromImage(qvn::qt::to_qimage(*qvn::app::icon_picture()))));
    qvn::toolkit::Desktop desktop(platform.clock(), platform.services());
    platform.attach(desktop);

    qvn::files::PosixFileSystem fs;
    const std::string folder = fs.program_folder();
    const std::string config = config_folder();
    const std::string settings =
        config.empty() ? folder : qvn::app::settings_folder(fs, folder, config);
    if (settings != folder) {
        std::error_code ignored;  // a folder that cannot be made fails as a settings file would
        std::filesystem::create_directories(settings, ignored);
    }
    qvn::program::Program program(desktop, fs, folder, settings);
    desktop.run_handler([&program] { program.Main(); });
    return app.exec();
}
