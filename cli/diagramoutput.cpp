/*
 * Decides before any run whether --diagram, --estimate and --note can be honoured, and after a
 * completed run writes the estimate line, the indicator diagram file and the calculation note.
 * WriteDiagramOutputs creates one offscreen application, and only when a PNG or SVG diagram or a
 * note needs fonts. It puts the Russian translator in force only around the note's writing. Each
 * failure is printed on err and sets status 1 without stopping the other outputs.
 */
#include "cli/diagramoutput.h"

#include "calc/combustionestimate.h"
#include "calc/indicatordiagram.h"
#include "cli/offscreenapplication.h"
#include "document/calcnotedocument.h"
#include "platform/interfacelanguage.h"
#include "plot/diagramexport.h"
#include "plot/fileformat.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTranslator>

#include <clocale>
#include <cstdio>
#include <memory>

namespace tervox::cli {

namespace {

// The windows' Russian texts of the diagram picture, put in force while a Russian
// note is written, so that the picture inside the note speaks the note's language.
// Only for that while: every message this program prints stays English.
class NoteTranslator {
public:
    // The translator is installed only when the language is Russian and the resource loads.
    // m_installed records this, so the destructor removes only what this object installed. Copying
    // is deleted because the application holds the address of m_translator.
    explicit NoteTranslator(text::Language language) {
        if (language == text::Language::Russian &&
            m_translator.load(QStringLiteral(":/i18n/tervox_ru.qm")))
            m_installed = QCoreApplication::installTranslator(&m_translator);
    }
    ~NoteTranslator() {
        if (m_installed)
            QCoreApplication::removeTranslator(&m_translator);
    }
    NoteTranslator(const NoteTranslator&) = delete;
    NoteTranslator& operator=(const NoteTranslator&) = delete;

private:
    QTranslator m_translator;
    bool m_installed = false;
};

} // namespace

// Option combinations are checked first, then the file extensions, so the first problem found is
// the one reported.
std::optional<std::string> DiagramUsageProblem(const CliArguments& a) {
    if ((a.diagramPath || a.estimate) && !a.sweeps.empty())
        return std::string("--diagram and --estimate describe one run and do not go with --sweep");
    if (a.notePath && (!a.sweeps.empty() || a.sensitivity))
        return std::string(
            "--note describes one run and does not go with --sweep or --sensitivity");
    if (a.diagramPath &&
        !plot::FileFormatOf(QString::fromStdString(*a.diagramPath), plot::kDiagramFormats))
        return "the diagram file " + *a.diagramPath + " must end in " +
               plot::ExtensionsText(plot::kDiagramFormats).toStdString();
    if (a.notePath && !plot::FileFormatOf(QString::fromStdString(*a.notePath), plot::kNoteFormats))
        return "the note file " + *a.notePath + " must end in " +
               plot::ExtensionsText(plot::kNoteFormats).toStdString();
    return std::nullopt;
}

int WriteDiagramOutputs(const CliArguments& a, const calc::CalcState& state,
                        const text::RegionalSettings& settings, std::ostream& out,
                        std::ostream& err) {
    const calc::EngineType type = a.type;
    int status = 0;

    if (a.estimate) {
        const calc::CombustionEstimate e = calc::EstimateCombustionState(type, state);
        if (e.ok()) {
            std::string line;
            // The first pair gets no leading space, so the line is NAME=TEXT pairs separated by
            // single spaces, ready to paste back as arguments.
            for (const auto& [name, text] : calc::EstimateFieldTexts(e, settings.decimalSeparator))
                line += (line.empty() ? "" : " ") + name + "=" + text;
            out << line << '\n';
            // A range note is information only: it goes to err and leaves the status unchanged.
            if (const std::string note = e.rangeNote(); !note.empty())
                err << "tervox-calc: note: " << note << '\n';
        } else {
            err << "tervox-calc: " << e.failure << '\n';
            status = 1;
        }
    }

    // A picture or a document needs fonts; one application serves both.
    const bool pictureDiagram =
        a.diagramPath && plot::FileFormatOf(QString::fromStdString(*a.diagramPath),
                                            plot::kDiagramFormats) != plot::FileFormat::Csv;
    // A CSV diagram without a note needs no fonts, so app stays null. Otherwise it lives until
    // return, covering the diagram and the note.
    const auto app = pictureDiagram || a.notePath ? OffscreenApplication() : nullptr;

    if (a.diagramPath) {
        const calc::IndicatorDiagram diagram = calc::BuildIndicatorDiagram(type, state);
        const QString path = QString::fromStdString(*a.diagramPath);
        const QString failure = plot::WriteDiagramFile(
            diagram, false, QString::fromStdString(settings.decimalSeparator), path);
        if (!failure.isEmpty()) {
            err << "tervox-calc: " << failure.toStdString() << '\n';
            status = 1;
        }
    }

    if (a.notePath) {
        const text::Language language = platform::SystemLanguage();
        QString failure;
        {
            const NoteTranslator translator(language);
            failure = document::WriteCalculationNoteOfRun(
                calc::CompletedRun{type, state}, language, settings,
                QString::fromStdString(*a.notePath), a.noteTitle);
        }
        if (!failure.isEmpty()) {
            err << "tervox-calc: " << failure.toStdString() << '\n';
            status = 1;
        }
    }
    return status;
}

} // namespace tervox::cli
