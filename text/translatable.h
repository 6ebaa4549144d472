#pragma once

// Marks a fixed sentence of the Qt-free layers that the windows show in their own
// language. The text itself is what the command line prints (it speaks English); the
// translation tools find it as they find QT_TRANSLATE_NOOP, and a window looks it up
// with QCoreApplication::translate(context, text). Only whole sentences without
// parts filled in at run time are marked: a sentence built from pieces has no one
// translation.
#define TERVOX_TRANSLATABLE(context, text) text
