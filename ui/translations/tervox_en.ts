<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>tervox::ui::TForm1</name>
    <message>
        <source>Это - бета-версия. Параметры процесса сгорания рассчитываются вручную и подставляются в раздел &quot;Расширение&quot;. Окончательное кругление размеров поршня и вычисление момента, объема и т.д. также производится вручную.</source>
        <translation>This is a beta version. The combustion parameters are worked out by hand and entered in the &quot;Expansion&quot; section. The final rounding of the piston size and the torque, displacement etc. are also worked out by hand.</translation>
    </message>
    <message>
        <source>Расширение</source>
        <translation>Expansion</translation>
    </message>
    <message>
        <source>Тип</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Бензиновый</source>
        <translation>Gasoline</translation>
    </message>
    <message>
        <source>Дизельный</source>
        <translation>Diesel</translation>
    </message>
    <message>
        <source>i</source>
        <translation>i</translation>
    </message>
    <message>
        <source>Число цилиндров</source>
        <translation>Number of cylinders</translation>
    </message>
    <message>
        <source>Ne</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>Номиналная мощность</source>
        <translation>Rated power, kW</translation>
    </message>
    <message>
        <source>n</source>
        <translation>n</translation>
    </message>
    <message>
        <source>Номинальная частота вращения</source>
        <translation>Rated speed, min⁻¹</translation>
    </message>
    <message>
        <source>є</source>
        <translation>ε</translation>
    </message>
    <message>
        <source>Степень сжатия</source>
        <translation>Compression ratio</translation>
    </message>
    <message>
        <source>Альфа</source>
        <translation>Alpha</translation>
    </message>
    <message>
        <source>Po</source>
        <translation>Po</translation>
    </message>
    <message>
        <source>Атмосферное давление, МПа</source>
        <translation>Ambient pressure, MPa</translation>
    </message>
    <message>
        <source>To, K</source>
        <translation>To, K</translation>
    </message>
    <message>
        <source>Температура окр. среды</source>
        <translation>Ambient temperature</translation>
    </message>
    <message>
        <source>Beta^2+Ksi</source>
        <translation>Beta^2+Ksi</translation>
    </message>
    <message>
        <source>W</source>
        <translation>W</translation>
    </message>
    <message>
        <source>Delta T</source>
        <translation>Delta T</translation>
    </message>
    <message>
        <source>Фи </source>
        <translation>Phi</translation>
    </message>
    <message>
        <source>Дозар. фи1</source>
        <translation>Chg. φ1</translation>
    </message>
    <message>
        <source>Коэффициент дозарядки фи1</source>
        <translation>Additional-charging coefficient φ1</translation>
    </message>
    <message>
        <source>n1</source>
        <translation>n1</translation>
    </message>
    <message>
        <source>Политропа n1</source>
        <translation>Compression polytropic exponent n1</translation>
    </message>
    <message>
        <source>KSI z</source>
        <translation>KSI z</translation>
    </message>
    <message>
        <source>Лямбда</source>
        <translation>Lambda</translation>
    </message>
    <message>
        <source>Pz</source>
        <translation>Pz</translation>
    </message>
    <message>
        <source>Пол. n2</source>
        <translation>Poly. n2</translation>
    </message>
    <message>
        <source>Ост г. х P</source>
        <translation>Pr / Po</translation>
    </message>
    <message>
        <source>Коэффициент остаточных газов (= х Ро)</source>
        <translation>Residual-gas pressure ratio (Pr = × Po)</translation>
    </message>
    <message>
        <source>T отр. г.</source>
        <translation>Tr, K</translation>
    </message>
    <message>
        <source>Tz</source>
        <translation>Tz</translation>
    </message>
    <message>
        <source>ro</source>
        <translation>rho</translation>
    </message>
    <message>
        <source>Фи i</source>
        <translation>Phi i</translation>
    </message>
    <message>
        <source>К-т а</source>
        <translation>Coef. a</translation>
    </message>
    <message>
        <source>К-т b</source>
        <translation>Coef. b</translation>
    </message>
    <message>
        <source>Cп</source>
        <translation>Cp</translation>
    </message>
    <message>
        <source>К-т К</source>
        <translation>S/D</translation>
    </message>
    <message>
        <source>Меню</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Рассчитать</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>Выполняет расчёт и записывает отчёт</source>
        <translation>Runs the calculation and writes the report</translation>
    </message>
    <message>
        <source>Язык</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Как в системе</source>
        <translation>As in the system</translation>
    </message>
    <message>
        <source>Выбор языка не удалось сохранить в настройках</source>
        <translation>The language chosen could not be kept in the settings</translation>
    </message>
    <message>
        <source>Новые окна открываются на выбранном языке сразу, окно калькулятора — после перезапуска программы.</source>
        <translation>New windows open in the chosen language at once, the calculator window after the program is restarted.</translation>
    </message>
    <message>
        <source>Итерация к согласованному проекту</source>
        <translation>Iterate to a consistent design</translation>
    </message>
    <message>
        <source>Согласованный проект не получен: %1</source>
        <translation>No consistent design: %1</translation>
    </message>
    <message numerus="yes">
        <source>расхождения не сошлись за %n итераций</source>
        <translation>
            <numerusform>no agreement within %n round</numerusform>
            <numerusform>no agreement within %n rounds</numerusform>
        </translation>
    </message>
    <message>
        <source>Расчётная записка не записана, потому что расчёт остановился: %1</source>
        <translation>No calculation note was written because the run stopped: %1</translation>
    </message>
    <message>
        <source>Расчётная записка сохранена в &quot;%1&quot;</source>
        <translation>Calculation note saved in &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Титульный лист не удалось сохранить в настройках</source>
        <translation>The title page could not be kept in the settings</translation>
    </message>
</context>
</TS>
