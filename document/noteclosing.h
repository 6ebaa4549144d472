#pragma once

#include "document/calcnotedocument.h"
#include "document/cyclenote.h"

#include <string>
#include <vector>

namespace tervox::document {

// The sections that close a course project's note, built from what the note already
// holds: the main results in one table, a conclusion drawn from the checks (what lies
// within, what outside, what was assumed), and the appendix of exact values. Texts in
// the note's language, symbols and units from the one table of quantities.

// "Main results": the figures an examiner looks for first, each beside its verdict in
// the design check where the check has a range for it.
CycleNoteSection SummarySection(const NoteDocumentParts& parts);

// "Conclusion": a few sentences, each stating a finding of the run.
CycleNoteSection ConclusionSection(const NoteDocumentParts& parts);

// The appendix's table: every input and every computed quantity of the note with the
// value exactly as the run holds it (the text reads back the same extended value).
NoteTable ExactValuesTable(const NoteDocumentParts& parts);

// The tervox-calc command line that repeats the run and writes its note again: its
// engine type, its decimal separator, its 26 inputs as converted, the note's file name
// and the title page's fields; each word quoted for a POSIX shell where it needs it.
std::string ReproducingCommandLine(const NoteDocumentParts& parts, const std::string& noteName);

// A word as a POSIX shell reads it back unchanged: as it stands when it holds only
// letters, digits and -_=.,:/+@%, otherwise in single quotes.
std::string ShellQuoted(const std::string& word);

} // namespace tervox::document
