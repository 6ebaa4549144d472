#pragma once

namespace tervox::text {

// The language of the windows, the calculation note and the tables that follow
// them. The fixed texts that files and scripts rely on (messages, report keys,
// field names) are the same in both.
enum class Language { English, Russian };

} // namespace tervox::text
