#pragma once

#include "calc/completedrun.h"
#include "note/titlepage.h"
#include "text/language.h"
#include "text/regionalsettings.h"

#include <QString>

#include <functional>

namespace tervox::ui {

// Writes a run's calculation note to a file, as document::WriteCalculationNoteOfRun
// does (the default of every window): empty on success, otherwise the reason. Tests
// put a recorder in its place to see what a window hands over.
using NoteWriter = std::function<QString(const calc::CompletedRun& run, text::Language language,
                                         const text::RegionalSettings& settings,
                                         const QString& path, const note::TitlePage& titlePage)>;

} // namespace tervox::ui
