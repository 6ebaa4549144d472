#include "common/plantedlink.h"
#include "plot/fileformat.h"
#include "plot/plotfile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <optional>

#include <sys/resource.h>

#include <cerrno>
#include <csignal>
#include <cstring>

namespace {

using tervox::plot::FileFormat;
namespace plot = tervox::plot;

struct NameCase {
    const char* path;
    plot::FileFormats among;
    std::optional<FileFormat> format;
};
// Each row a name a user can give; the extension decides, in any case, and only
// among the formats that export takes.
const NameCase kNames[] = {
    {"diagram.PNG", plot::kDiagramFormats, FileFormat::Png},
    {"a.b/diagram.svg", plot::kDiagramFormats, FileFormat::Svg},
    {"curves.Csv", plot::kDiagramFormats, FileFormat::Csv},
    {"chart.csv", plot::kPictureFormats, std::nullopt},
    {"study.xlsx", plot::kStudyFormats, FileFormat::Xlsx},
    {"study.xlsx", plot::kDiagramFormats, std::nullopt},
    {"note.htm", plot::kNoteFormats, FileFormat::Html},
    {"note.Docx", plot::kNoteFormats, FileFormat::Docx},
    {"note.pdf", plot::kPictureFormats, std::nullopt},
    {"png", plot::kPictureFormats, std::nullopt},
    {"no-extension", plot::kNoteFormats, std::nullopt},
};

TEST(FileFormat, TheExtensionPicksAmongTheFormatsTaken) {
    for (const NameCase& c : kNames)
        EXPECT_EQ(plot::FileFormatOf(QString::fromUtf8(c.path), c.among), c.format) << c.path;
}

TEST(FileFormat, TextsNameTheExtensionsInTheirOrder) {
    EXPECT_EQ(plot::NameMustEndIn(plot::kPictureFormats), u"the name must end in .png or .svg");
    EXPECT_EQ(plot::NameMustEndIn(plot::kStudyFormats),
              u"the name must end in .png, .svg, .csv or .xlsx");
    EXPECT_EQ(plot::ExtensionsText(plot::kTableFormats), u".csv");
    EXPECT_EQ(plot::DialogFilters(plot::kNoteFormats),
              u"PDF document (*.pdf);;Word document (*.docx);;OpenDocument text (*.odt);;Web page "
              u"(*.html *.htm);;LaTeX document (*.tex)");
    EXPECT_EQ(plot::MainExtensions(plot::kNoteFormats),
              QStringList({"pdf", "docx", "odt", "html", "tex"}));
    EXPECT_EQ(plot::OtherExtensions(plot::kNoteFormats), QStringList({"htm"}));
}

// A picture asked for in a format that is not one leaves no file and says why.
TEST(FileFormat, APictureInATableFormatIsRefused) {
    int argc = 1;
    char name[] = "test_fileformat";
    char* argv[] = {name, nullptr};
    QGuiApplication app(argc, argv);
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("picture.csv"));
    const QString failure =
        plot::WritePictureFile(path, FileFormat::Csv, [](QPainter&, const QRectF&) {}, {});
    EXPECT_EQ(failure, plot::CannotWrite(path, plot::NameMustEndIn(plot::kPictureFormats)));
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
}

// A disk that fills up while a picture or note is written: a file-size limit fails
// the write the same way (EFBIG instead of ENOSPC). The system's words are told, not
// "Unknown error", and no file is left under the name.
TEST(PlotFile, AFullDiskIsToldInTheSystemsWords) {
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("note.pdf"));
    struct rlimit saved {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved;
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const QString failure = plot::WriteFileWhole(path, QByteArray(100000, 'x'));
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_EQ(failure, plot::CannotWrite(path, QString::fromLocal8Bit(std::strerror(EFBIG))));
    EXPECT_FALSE(QFile::exists(path));
}

using PlantedLinkPicture = tervox::test::PlantedLink;

// A picture or a note through another user's link in a shared folder: refused, and
// the file it leads to untouched.
TEST_F(PlantedLinkPicture, IsNotWrittenThrough) {
    const QString path = QString::fromStdString(link().string());
    const QString failure = plot::WriteFileWhole(path, "picture");
    EXPECT_TRUE(failure.contains(u"everyone may write to")) << failure.toStdString();
    EXPECT_EQ(victimContent(), "keep");
}

} // namespace
