#pragma once

#include <QRect>
#include <QtGlobal>

#include <array>

namespace tervox::ui {

// Where each input field of the calculator window sits: its group box (whose caption
// labels it), the field inside the box and its hint. Positions are left, top, width,
// height in pixels; the field's are relative to its group box. The default texts are
// the calculation's (calc::kInputFields). Captions and hints are the Russian source
// texts; the window shows them through QCoreApplication::translate in TForm1's context.
struct FieldLayout {
    int tabOrder;
    const char* field;
    const char* groupBox;
    const char* caption;
    QRect boxGeometry;
    QRect fieldGeometry;
    const char* hint; // empty: none
    bool hintShown;   // whether resting the mouse on the field shows the hint
};

// In tab order. Some captions mix Latin and Cyrillic letters on purpose ("Пол. n2"
// has a Latin n, "Ост г. х P" a Cyrillic х and a Latin P); "є" (U+0454) stands for
// epsilon; "Фи " ends with a blank.
// clang-format off
inline const std::array<FieldLayout, 26> kForm1Fields = {{
    {1, "Chislocilind", "GroupBox1", QT_TRANSLATE_NOOP("tervox::ui::TForm1", "i"), {38, 134, 33, 37}, {8, 12, 18, 21}, QT_TRANSLATE_NOOP("tervox::ui::TForm1", "Число цилиндров"), true},
    {2, "Nmosnost", "GroupBox2", QT_TRANSLATE_NOOP("tervox::ui::TForm1", "Ne"), {3, 134, 38, 37}, {5, 13, 28, 21}, QT_TRANSLATE_NOOP("tervox::ui::TForm1", "Номиналная мощность"), true},
    {3, "Chastota", "GroupBox3", QT_TRANSLATE_NOOP("tervox::ui::TForm1", "n"), {3, 175, 48, 36}, {8, 15, 33, 21}, QT_TRANSLATE_NOOP("tervox::ui::TForm1", "Номинальная частота вращения"), true},
    {4, "StSzhatia", "GroupBox4", QT_TRANSLATE_NOOP("tervox::ui::TForm1", "є"), {53, 175, 33, 36}, {5, 13, 23, 21}, QT_TRANSLATE_NOOP("tervox::ui::TForm1", "Степень сжатия"), true},
    {5, "Izbytokvoz", "GroupBox5", QT_TRANSLATE_NOOP("tervox::ui::TForm1", "Альфа"), {15, 335, 53, 35}, {8, 12, 38, 21}, "", false},
    {6, "Poe", "GroupBox11", QT_TRANSLATE_NOOP("tervox::ui::TForm1", "Po"), {5, 255, 46, 36}, {8, 12, 28, 21}, QT_TRANSLATE_NOOP("tervox::ui::TForm1", "Атмосферное давление, МПа"), true},
    {10, "Toe", "GroupBox12", QT_TRANSLATE_NOOP("tervox::ui::TForm1", "To, K"), {5, 215, 48, 36}, {8, 12, 33, 21}, QT_TRANSLATE_NOOP("tervox::ui::TForm1", "Температура окр. среды"), false},
    {11, "betaplusksi", "GroupBox13", QT_TRANSLATE_NOOP("tervox::ui::TForm1", "Beta^2+Ksi"), {65, 335, 71, 35}, {8, 13, 53, 21}, "", false},
    {12, "Dublw", "GroupBox14", QT_TRANSLATE_NOOP("tervox::ui::TForm1", "W"), {321, 195, 40, 41}, {8, 16, 28, 21}, "", false},
    {13, "DeltT", "GroupBox15", QT_TRANSLATE_NOOP("tervox::ui::TForm1", "Delta T"), {262, 238, 49, 41}, {8, 16, 38, 22}, "", false},
    {14, "fii", "GroupBox16", QT_TRANSLATE_NOOP("tervox::ui::TForm1", "Фи "), {313, 238, 48, 41}, {8, 16, 33, 21}, "", false},
    {15, "fi1", "GroupBox17", QT_TRANSLATE_NOOP("tervox::ui::TForm1", "Дозар. фи1"), {291, 288, 70, 41}, {8, 16, 49, 21}, QT_TRANSLATE_NOOP("tervox::ui::TForm1", "Коэффициент дозарядки фи1"), false},
    {16, "nodin", "GroupBox18", QT_TRANSLATE_NOOP("tervox::ui::TForm1", "n1"), {266, 334, 45, 41}, {8, 16, 33, 21}, QT_TRANSLATE_NOOP("tervox::ui::TForm1", "Политропа n1"), true},
    {17, "ksizet", "GroupBox19", QT_TRANSLATE_NOOP("tervox::ui::TForm1", "KSI z"), {314, 334, 47, 41}, {8, 16, 33, 21}, "", false},
    {18, "lambd", "GroupBox20", QT_TRANSLATE_NOOP("tervox::ui::TForm1", "Лямбда"), {210, 334, 57, 41}, {8, 16, 41, 21}, "", false},
    {19, "Pzet", "GroupBox21", QT_TRANSLATE_NOOP("tervox::ui::TForm1", "Pz"), {392, 282, 59, 41}, {8, 16, 41, 21}, "", false},
    {20, "ndva", "GroupBox22", QT_TRANSLATE_NOOP("tervox::ui::TForm1", "Пол. n2"), {502, 282, 54, 41}, {8, 16, 43, 21}, "", false},
    {21, "poctkoeff", "GroupBox10", QT_TRANSLATE_NOOP("tervox::ui::TForm1", "Ост г. х P"), {136, 335, 60, 35}, {8, 13, 41, 21}, QT_TRANSLATE_NOOP("tervox::ui::TForm1", "Коэффициент остаточных газов (= х Ро)"), false},
    {22, "totrab", "GroupBox23", QT_TRANSLATE_NOOP("tervox::ui::TForm1", "T отр. г."), {262, 195, 54, 41}, {8, 16, 33, 21}, "", false},
    {25, "tzet", "GroupBox24", QT_TRANSLATE_NOOP("tervox::ui::TForm1", "Tz"), {449, 282, 54, 41}, {8, 16, 41, 21}, "", false},
    {26, "roh", "GroupBox26", QT_TRANSLATE_NOOP("tervox::ui::TForm1", "ro"), {521, 330, 40, 41}, {8, 16, 28, 21}, "", false},
    {27, "phii", "GroupBox27", QT_TRANSLATE_NOOP("tervox::ui::TForm1", "Фи i"), {585, 260, 49, 41}, {8, 16, 33, 21}, "", false},
    {28, "koefa", "GroupBox29", QT_TRANSLATE_NOOP("tervox::ui::TForm1", "К-т а"), {410, 330, 51, 41}, {10, 15, 36, 21}, "", false},
    {29, "koefb", "GroupBox30", QT_TRANSLATE_NOOP("tervox::ui::TForm1", "К-т b"), {460, 330, 61, 41}, {10, 15, 46, 21}, "", false},
    {30, "skpor", "GroupBox31", QT_TRANSLATE_NOOP("tervox::ui::TForm1", "Cп"), {640, 260, 56, 41}, {10, 15, 36, 21}, "", false},
    {31, "k_tk", "GroupBox32", QT_TRANSLATE_NOOP("tervox::ui::TForm1", "К-т К"), {370, 330, 41, 41}, {5, 15, 31, 21}, "", false},
}};
// clang-format on

} // namespace tervox::ui
