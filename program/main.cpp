// Quorvane on screen: the program object on the real file system, shown through Qt.
#include <QApplication>
#include <QIcon>
#include <QPixmap>

#include "app/artwork.h"
#include "files/posix_file_system.h"
#include "program/program.h"
#include "toolkit/qt/convert.h"
#include "toolkit/qt/platform.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quorvane"));
    qvn::qt::QtPlatform platform(app);
    platform.set_program_icon(
        QIcon(QPixmap::fromImage(qvn::qt::to_qimage(*qvn::app::icon_picture()))));
    qvn::toolkit::Desktop desktop(platform.clock(), platform.services());
    platform.attach(desktop);

    qvn::files::PosixFileSystem fs;
    qvn::program::Program program(desktop, fs, fs.program_folder());
    desktop.run_handler([&program] { program.Main(); });
    return app.exec();
}
