// qvn-icon: writes the program's icon at the sizes of the desktop's icon theme, for the
// installed desktop entry.
//
//   qvn-icon FOLDER     writes FOLDER/NxN/apps/quorvane.png for each size
#include <filesystem>
#include <iostream>

#include <QImage>
#include <QString>

#include "app/artwork.h"
#include "toolkit/qt/convert.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: qvn-icon FOLDER\n";
        return 2;
    }
    const QImage icon = qvn::qt::to_qimage(*qvn::app::icon_picture());
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const std::filesystem::path folder = std::filesystem::path(argv[1]) /
                                             (std::to_string(size) + "x" + std::to_string(size)) /
                                             "apps";
        std::filesystem::create_directories(folder);
        // Drawn in whole pixels: larger sizes keep them sharp, smaller ones blend them.
        const QImage scaled =
            icon.scaled(size, size, Qt::IgnoreAspectRatio,
                        size < icon.width() ? Qt::SmoothTransformation : Qt::FastTransformation);
        const QString file = QString::fromStdString((folder / "quorvane.png").string());
        if (!scaled.save(file, "PNG")) {
            std::cerr << "qvn-icon: could not write " << file.toStdString() << "\n";
            return 1;
        }
    }
    return 0;
}
