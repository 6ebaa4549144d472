<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en_US">
<context>
    <name>CrankForcesPlot</name>
    <message>
        <source>Gas pressure of the rounded diagram</source>
        <translation>Давление газов по скруглённой диаграмме</translation>
    </message>
    <message>
        <source>Gas pressure of the theoretical diagram</source>
        <translation>Давление газов по теоретической диаграмме</translation>
    </message>
    <message>
        <source>Forces on the piston pin</source>
        <translation>Силы, действующие на поршневой палец</translation>
    </message>
    <message>
        <source>Forces of the crank mechanism</source>
        <translation>Силы, действующие в кривошипно-шатунном механизме</translation>
    </message>
    <message>
        <source>The forces have no points that can be drawn.</source>
        <translation>У сил нет точек, которые можно нарисовать.</translation>
    </message>
</context>
<context>
    <name>CrankpinPlot</name>
    <message>
        <source>%1 at %2 = %3%4</source>
        <translation>%1 при %2 = %3%4</translation>
    </message>
    <message>
        <source>Polar diagram of the load on the crankpin</source>
        <translation>Полярная диаграмма нагрузки на шатунную шейку</translation>
    </message>
    <message>
        <source>The crankpin load has no points that can be drawn.</source>
        <translation>У нагрузки на шатунную шейку нет точек, которые можно нарисовать.</translation>
    </message>
    <message>
        <source>+%1, in the direction of rotation</source>
        <translation>+%1, по направлению вращения</translation>
    </message>
    <message>
        <source>+%1 (%2), toward the shaft&apos;s axis</source>
        <translation>+%1 (%2), к оси вала</translation>
    </message>
</context>
<context>
    <name>DiagramPlot</name>
    <message>
        <source>The diagram&apos;s volumes and pressures are beyond what can be drawn.</source>
        <translation>Объёмы и давления диаграммы выходят за пределы, которые можно нарисовать.</translation>
    </message>
    <message>
        <source>Diesel</source>
        <translation>Дизельный</translation>
    </message>
    <message>
        <source>Gasoline</source>
        <translation>Бензиновый</translation>
    </message>
    <message>
        <source>Indicator diagram, %1, ε = %2</source>
        <translation>Индикаторная диаграмма, %1, ε = %2</translation>
    </message>
    <message>
        <source>combustion</source>
        <translation>сгорание</translation>
    </message>
    <message>
        <source>release, exhaust, intake</source>
        <translation>выпуск, впуск</translation>
    </message>
    <message>
        <source>    difference: %1 %</source>
        <translation>    расхождение: %1 %</translation>
    </message>
    <message>
        <source>p, %1 (log)</source>
        <translation>p, %1 (лог.)</translation>
    </message>
    <message>
        <source>Mean pressure of the loop: %1 %2    %3 of the run: %4 %2</source>
        <translation>Среднее давление цикла: %1 %2    %3 расчёта: %4 %2</translation>
    </message>
    <message>
        <source>compression, %1 = %2</source>
        <translation>сжатие, %1 = %2</translation>
    </message>
    <message>
        <source>expansion, %1 = %2</source>
        <translation>расширение, %1 = %2</translation>
    </message>
</context>
<context>
    <name>DynamicsSection</name>
    <message>
        <source>%1, %2, %3; %4 against %5 (%6), with the pressure of the %7.</source>
        <translation>%1, %2, %3; %4 против %5 (%6), давление по %7.</translation>
    </message>
    <message>
        <source>rounded diagram</source>
        <translation>скруглённой диаграмме</translation>
    </message>
    <message>
        <source>theoretical diagram</source>
        <translation>теоретической диаграмме</translation>
    </message>
    <message>
        <source>Forces</source>
        <translation>Силы</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Значение</translation>
    </message>
    <message>
        <source>Theoretical pressure</source>
        <translation>Теоретическое давление</translation>
    </message>
    <message>
        <source>Rounded pressure</source>
        <translation>Давление скруглённой диаграммы</translation>
    </message>
    <message>
        <source>Torque</source>
        <translation>Момент</translation>
    </message>
    <message>
        <source>Crankpin</source>
        <translation>Шатунная шейка</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Сводка</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Проверка</translation>
    </message>
</context>
<context>
    <name>FlywheelPlot</name>
    <message>
        <source>Flywheel: summed torque and excess work</source>
        <translation>Маховик: суммарный крутящий момент и избыточная работа</translation>
    </message>
    <message>
        <source>The flywheel has no points that can be drawn.</source>
        <translation>У маховика нет точек, которые можно нарисовать.</translation>
    </message>
</context>
<context>
    <name>FlywheelSection</name>
    <message>
        <source>Flywheel</source>
        <translation>Маховик</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Значение</translation>
    </message>
    <message>
        <source>%1 between %2 and %3; %4, %5.</source>
        <translation>%1 между %2 и %3; %4, %5.</translation>
    </message>
</context>
<context>
    <name>HeatBalancePlot</name>
    <message>
        <source>Heat balance</source>
        <translation>Тепловой баланс</translation>
    </message>
    <message>
        <source>The heat balance has no values that can be drawn.</source>
        <translation>В тепловом балансе нет значений, которые можно нарисовать.</translation>
    </message>
    <message>
        <source>%1: the parts of %2 = %3 %4</source>
        <translation>%1: составляющие %2 = %3 %4</translation>
    </message>
    <message>
        <source>Share of %1, %2</source>
        <translation>Доля от %1, %2</translation>
    </message>
</context>
<context>
    <name>KinematicsPlot</name>
    <message>
        <source>Kinematics of the crank mechanism</source>
        <translation>Кинематика кривошипно-шатунного механизма</translation>
    </message>
    <message>
        <source>The kinematics has no points that can be drawn.</source>
        <translation>В кинематике нет точек, которые можно нарисовать.</translation>
    </message>
</context>
<context>
    <name>RoundedDiagramPlot</name>
    <message>
        <source>z″</source>
        <comment>the actual peak of the rounded diagram</comment>
        <translation>zд</translation>
    </message>
    <message>
        <source>%1, %2, %3 against %4 (%5)</source>
        <translation>%1, %2, %3 против %4 (%5)</translation>
    </message>
    <message>
        <source>Rounded indicator diagram, p–V</source>
        <translation>Скруглённая индикаторная диаграмма, p–V</translation>
    </message>
    <message>
        <source>Rounded indicator diagram, p–φ</source>
        <translation>Скруглённая индикаторная диаграмма, p–φ</translation>
    </message>
    <message>
        <source>The diagram has no points that can be drawn.</source>
        <translation>У диаграммы нет точек, которые можно нарисовать.</translation>
    </message>
</context>
<context>
    <name>RoundedDiagramSection</name>
    <message>
        <source>Points</source>
        <translation>Точки</translation>
    </message>
    <message>
        <source>Point</source>
        <translation>Точка</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Событие</translation>
    </message>
    <message>
        <source>%1, %2; %3 against %4 (%5).</source>
        <translation>%1, %2; %3 против %4 (%5).</translation>
    </message>
    <message>
        <source>intake valve opens</source>
        <translation>открытие впускного клапана</translation>
    </message>
    <message>
        <source>exhaust valve closes</source>
        <translation>закрытие выпускного клапана</translation>
    </message>
    <message>
        <source>intake valve closes</source>
        <translation>закрытие впускного клапана</translation>
    </message>
    <message>
        <source>spark or injection</source>
        <translation>искра или впрыск</translation>
    </message>
    <message>
        <source>combustion TDC</source>
        <translation>ВМТ сгорания</translation>
    </message>
    <message>
        <source>peak of combustion</source>
        <translation>пик сгорания</translation>
    </message>
    <message>
        <source>exhaust valve opens</source>
        <translation>открытие выпускного клапана</translation>
    </message>
    <message>
        <source>BDC of expansion</source>
        <translation>НМТ расширения</translation>
    </message>
    <message>
        <source>p(φ)</source>
        <translation>p(φ)</translation>
    </message>
</context>
<context>
    <name>SpeedCharacteristicPlot</name>
    <message>
        <source>External speed characteristic</source>
        <translation>Внешняя скоростная характеристика</translation>
    </message>
    <message>
        <source>The characteristic has no points that can be drawn.</source>
        <translation>В характеристике нет точек, которые можно нарисовать.</translation>
    </message>
</context>
<context>
    <name>SweepPlot</name>
    <message>
        <source>The study has no points.</source>
        <translation>В серии нет точек.</translation>
    </message>
    <message>
        <source>The values of the input are beyond what can be drawn.</source>
        <translation>Значения параметра выходят за пределы, которые можно нарисовать.</translation>
    </message>
    <message>
        <source>Diesel</source>
        <translation>Дизельный</translation>
    </message>
    <message>
        <source>Gasoline</source>
        <translation>Бензиновый</translation>
    </message>
    <message>
        <source>%1: Pe, ηe, ge and D against %2 (%3) – 1 point</source>
        <translation>%1: Pe, ηe, ge и D в зависимости от %2 (%3) – 1 точка</translation>
    </message>
    <message numerus="yes">
        <source>%1: Pe, ηe, ge and D against %2 (%3) – %n points</source>
        <translation>
            <numerusform>%1: Pe, ηe, ge и D в зависимости от %2 (%3) – %n точка</numerusform>
            <numerusform>%1: Pe, ηe, ge и D в зависимости от %2 (%3) – %n точки</numerusform>
            <numerusform>%1: Pe, ηe, ge и D в зависимости от %2 (%3) – %n точек</numerusform>
        </translation>
    </message>
    <message>
        <source>, %1 stopped</source>
        <translation>, остановлено: %1</translation>
    </message>
    <message>
        <source>No point completed.</source>
        <translation>Ни одна точка не рассчитана.</translation>
    </message>
    <message>
        <source>the completed run, %1 = %2</source>
        <translation>завершённый расчёт, %1 = %2</translation>
    </message>
    <message>
        <source>the completed run, %1 = %2, lies outside the range</source>
        <translation>завершённый расчёт, %1 = %2, вне диапазона</translation>
    </message>
    <message>
        <source>1 point stopped: </source>
        <translation>1 точка остановлена: </translation>
    </message>
    <message numerus="yes">
        <source>%n points stopped: </source>
        <translation>
            <numerusform>%n точка остановлена: </numerusform>
            <numerusform>%n точки остановлены: </numerusform>
            <numerusform>%n точек остановлено: </numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TornadoPlot</name>
    <message>
        <source>Diesel</source>
        <translation>Дизельный</translation>
    </message>
    <message>
        <source>Gasoline</source>
        <translation>Бензиновый</translation>
    </message>
    <message>
        <source>%1: change of Pe, ηe, ge and D in % of the run&apos;s value, each input lowered and raised by %2 % (ΔT by 1 K)</source>
        <translation>%1: изменение Pe, ηe, ge и D в % от значения расчёта, каждый параметр уменьшен и увеличен на %2 % (ΔT на 1 К)</translation>
    </message>
    <message>
        <source>No input changes it.</source>
        <translation>Ни один параметр на него не влияет.</translation>
    </message>
    <message numerus="yes">
        <source>+%n more: %1</source>
        <translation>
            <numerusform>+ ещё %n: %1</numerusform>
            <numerusform>+ ещё %n: %1</numerusform>
            <numerusform>+ ещё %n: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>no effect: %1</source>
        <translation>не влияют: %1</translation>
    </message>
    <message>
        <source>input lowered by %1 %</source>
        <translation>параметр уменьшен на %1 %</translation>
    </message>
    <message>
        <source>input raised by %1 %</source>
        <translation>параметр увеличен на %1 %</translation>
    </message>
    <message>
        <source>point stopped</source>
        <translation>точка остановлена</translation>
    </message>
    <message>
        <source>not moved: %1</source>
        <translation>не изменялся: %1</translation>
    </message>
    <message>
        <source>1 point stopped: </source>
        <translation>1 точка остановлена: </translation>
    </message>
    <message numerus="yes">
        <source>%n points stopped: </source>
        <translation>
            <numerusform>%n точка остановлена: </numerusform>
            <numerusform>%n точки остановлены: </numerusform>
            <numerusform>%n точек остановлено: </numerusform>
        </translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>остановлена</translation>
    </message>
</context>
<context>
    <name>TorquePlot</name>
    <message>
        <source>Summed torque over a firing interval</source>
        <translation>Суммарный крутящий момент на интервале между вспышками</translation>
    </message>
    <message>
        <source>The torque has no points that can be drawn.</source>
        <translation>У крутящего момента нет точек, которые можно нарисовать.</translation>
    </message>
</context>
<context>
    <name>tervox::CoreText</name>
    <message>
        <source>No diagram: a quantity of the run is not a finite number.</source>
        <translation>Диаграммы нет: одна из величин расчёта не является конечным числом.</translation>
    </message>
    <message>
        <source>No diagram: the displacement Vh of the run is not positive.</source>
        <translation>Диаграммы нет: рабочий объём Vh расчёта не положителен.</translation>
    </message>
    <message>
        <source>No diagram: the compression ratio is not above 1.</source>
        <translation>Диаграммы нет: степень сжатия не больше 1.</translation>
    </message>
    <message>
        <source>No diagram: the pressures Pa, Pc, Pz, Pb and Pr must all be positive.</source>
        <translation>Диаграммы нет: давления Pa, Pc, Pz, Pb и Pr должны быть положительны.</translation>
    </message>
    <message>
        <source>No diagram: the pre-expansion ratio ro must lie between 1 and the compression ratio.</source>
        <translation>Диаграммы нет: степень предварительного расширения ro должна лежать между 1 и степенью сжатия.</translation>
    </message>
    <message>
        <source>No diagram: the volumes are out of range.</source>
        <translation>Диаграммы нет: объёмы вне допустимых пределов.</translation>
    </message>
    <message>
        <source>No diagram: a pressure along the polytropes is out of range.</source>
        <translation>Диаграммы нет: давление на политропах вне допустимых пределов.</translation>
    </message>
    <message>
        <source>No diagram: the work of the loop is out of range.</source>
        <translation>Диаграммы нет: работа цикла вне допустимых пределов.</translation>
    </message>
    <message>
        <source>not moved: the cylinder count is a whole number of cylinders, and one more or fewer is another engine, not a small change of this one</source>
        <translation>не изменялось: число цилиндров целое, и цилиндром больше или меньше — это другой двигатель, а не малое изменение этого</translation>
    </message>
    <message>
        <source>not moved: one kelvin more or less is beyond the field&apos;s whole numbers</source>
        <translation>не изменялось: на кельвин больше или меньше — вне целых чисел поля</translation>
    </message>
    <message>
        <source>not moved: its value is zero, which a share of itself does not change</source>
        <translation>не изменялось: его значение равно нулю, и доля от него ничего не меняет</translation>
    </message>
    <message>
        <source>not moved: the change is below the 15 significant digits of a moved value</source>
        <translation>не изменялось: изменение меньше 15 значащих цифр изменённого значения</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a number (the decimal separator is &apos;%3&apos;).</source>
        <translation>%1: «%2» — не число (десятичный разделитель «%3»).</translation>
    </message>
    <message>
        <source>ΔT (DeltT) is a whole number of kelvins: %1, %2 and %3 must be whole numbers.</source>
        <translation>ΔT (DeltT) — целое число кельвинов: «%1», «%2» и «%3» должны быть целыми числами.</translation>
    </message>
    <message>
        <source>The step is zero.</source>
        <translation>Шаг равен нулю.</translation>
    </message>
    <message>
        <source>A step of %1 does not lead from %2 to %3; upwards the step is positive.</source>
        <translation>Шаг %1 не ведёт от %2 к %3: вверх шаг положителен.</translation>
    </message>
    <message>
        <source>A step of %1 does not lead from %2 to %3; downwards the step is negative.</source>
        <translation>Шаг %1 не ведёт от %2 к %3: вниз шаг отрицателен.</translation>
    </message>
    <message>
        <source>From %1 to %2 by %3 gives %4 points; a study takes at most %5. Take a larger step.</source>
        <translation>От %1 до %2 с шагом %3 — это %4 точек; серия берёт не больше %5. Возьмите шаг крупнее.</translation>
    </message>
    <message>
        <source>From %1 to %2 by %3 gives too many points; a study takes at most %4. Take a larger step.</source>
        <translation>От %1 до %2 с шагом %3 — слишком много точек; серия берёт не больше %4. Возьмите шаг крупнее.</translation>
    </message>
    <message>
        <source>the run&apos;s results do not depend on it: no formula of the run uses it, only the combustion-state estimate does</source>
        <translation>результаты расчёта от него не зависят: ни одна формула расчёта его не использует, использует только оценка состояния в конце сгорания</translation>
    </message>
</context>
<context>
    <name>tervox::plot::CourseExport</name>
    <message>
        <source>there is nothing to draw</source>
        <translation>рисовать нечего</translation>
    </message>
</context>
<context>
    <name>tervox::plot::CyclePictures</name>
    <message>
        <source>p–V</source>
        <translation>p–V</translation>
    </message>
    <message>
        <source>p–φ</source>
        <translation>p–φ</translation>
    </message>
    <message>
        <source>Torque and excess work</source>
        <translation>Момент и избыточная работа</translation>
    </message>
    <message>
        <source>Torque</source>
        <translation>Момент</translation>
    </message>
    <message>
        <source>Crankpin</source>
        <translation>Шатунная шейка</translation>
    </message>
</context>
<context>
    <name>tervox::plot::FileFormat</name>
    <message>
        <source>PNG picture</source>
        <translation>Рисунок PNG</translation>
    </message>
    <message>
        <source>SVG drawing</source>
        <translation>Рисунок SVG</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Таблица</translation>
    </message>
    <message>
        <source>Excel workbook</source>
        <translation>Книга Excel</translation>
    </message>
    <message>
        <source>PDF document</source>
        <translation>Документ PDF</translation>
    </message>
    <message>
        <source>OpenDocument text</source>
        <translation>Текст OpenDocument</translation>
    </message>
    <message>
        <source>Web page</source>
        <translation>Веб-страница</translation>
    </message>
    <message>
        <source>Word document</source>
        <translation>Документ Word</translation>
    </message>
    <message>
        <source>LaTeX document</source>
        <translation>Документ LaTeX</translation>
    </message>
</context>
<context>
    <name>tervox::plot::QuantityLabel</name>
    <message>
        <source>en</source>
        <comment>the translation&apos;s language: ru or en</comment>
        <translation>ru</translation>
    </message>
</context>
<context>
    <name>tervox::ui::CourseInputForm</name>
    <message>
        <source>entered</source>
        <translation>введено</translation>
    </message>
    <message>
        <source>assumed</source>
        <translation>допущение</translation>
    </message>
    <message>
        <source>source %1</source>
        <translation>источник %1</translation>
    </message>
    <message>
        <source>%1: “%2” is not a number (the decimal separator is “%3”)</source>
        <translation>%1: «%2» — не число (десятичный разделитель «%3»)</translation>
    </message>
    <message>
        <source>theoretical diagram</source>
        <translation>теоретическая диаграмма</translation>
    </message>
    <message>
        <source>rounded diagram</source>
        <translation>скруглённая диаграмма</translation>
    </message>
</context>
<context>
    <name>tervox::ui::CoursePage</name>
    <message>
        <source>Sections of the course project</source>
        <translation>Разделы курсового проекта</translation>
    </message>
    <message>
        <source>Speed characteristic</source>
        <translation>Скоростная характеристика</translation>
    </message>
    <message>
        <source>Heat balance</source>
        <translation>Тепловой баланс</translation>
    </message>
    <message>
        <source>Kinematics</source>
        <translation>Кинематика</translation>
    </message>
    <message>
        <source>Rounded diagram</source>
        <translation>Скруглённая диаграмма</translation>
    </message>
    <message>
        <source>Dynamics</source>
        <translation>Динамика</translation>
    </message>
    <message>
        <source>Flywheel</source>
        <translation>Маховик</translation>
    </message>
</context>
<context>
    <name>tervox::ui::CourseSection</name>
    <message>
        <source>Compute</source>
        <translation>Рассчитать</translation>
    </message>
    <message>
        <source>Computes the section with the inputs as they stand (Enter in a field does the same).</source>
        <translation>Рассчитывает раздел с исходными данными в полях (то же делает Enter в поле).</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>Puts back the defaults for the run&apos;s engine type and computes.</source>
        <translation>Возвращает значения по умолчанию для типа двигателя расчёта и рассчитывает.</translation>
    </message>
    <message>
        <source>Inputs</source>
        <translation>Исходные данные</translation>
    </message>
    <message>
        <source>Plot</source>
        <translation>График</translation>
    </message>
    <message>
        <source>Table of results</source>
        <translation>Таблица результатов</translation>
    </message>
    <message>
        <source>Picture (PNG, SVG)...</source>
        <translation>Рисунок (PNG, SVG)...</translation>
    </message>
    <message>
        <source>Nothing is computed to save.</source>
        <translation>Нечего сохранять: раздел не рассчитан.</translation>
    </message>
    <message>
        <source>Save the picture</source>
        <translation>Сохранить рисунок</translation>
    </message>
    <message>
        <source>Table (CSV, XLSX)...</source>
        <translation>Таблица (CSV, XLSX)...</translation>
    </message>
    <message>
        <source>Save the table</source>
        <translation>Сохранить таблицу</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Результаты</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Таблица</translation>
    </message>
    <message>
        <source>Plot: %1</source>
        <translation>График: %1</translation>
    </message>
    <message>
        <source>Table: %1</source>
        <translation>Таблица: %1</translation>
    </message>
    <message>
        <source>Computed also with the inputs of: %1.</source>
        <translation>Рассчитывается также по исходным данным вкладок: %1.</translation>
    </message>
    <message>
        <source>%1 tab: %2</source>
        <translation>Вкладка «%1»: %2</translation>
    </message>
    <message>
        <source>The section has no such picture.</source>
        <translation>У раздела нет такого рисунка.</translation>
    </message>
    <message>
        <source>This table has no file of its own: its numbers are in the other tables.</source>
        <translation>У этой таблицы нет своего файла: её числа есть в других таблицах.</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Величина</translation>
    </message>
    <message>
        <source>Meaning</source>
        <translation>Смысл</translation>
    </message>
    <message>
        <source>Plots</source>
        <translation>Графики</translation>
    </message>
    <message>
        <source>Tables</source>
        <translation>Таблицы</translation>
    </message>
</context>
<context>
    <name>tervox::ui::DesignCheckPage</name>
    <message>
        <source>Design check</source>
        <translation>Проверка проекта</translation>
    </message>
    <message>
        <source>Iterate to a consistent design</source>
        <translation>Итерация к согласованному проекту</translation>
    </message>
    <message>
        <source>The assumed Tr and piston speed take the values their run computes, round by round, until every deviation is within 1 %; then the calculator runs with them and writes the report.</source>
        <translation>Принятые Tr и скорость поршня заменяются рассчитанными, итерация за итерацией, пока все расхождения не станут меньше 1 %; затем калькулятор выполняет расчёт с ними и записывает отчёт.</translation>
    </message>
    <message>
        <source>and Tz, pz, ρ from the combustion equation</source>
        <translation>и Tz, pz, ρ по уравнению сгорания</translation>
    </message>
    <message>
        <source>Iteration to a consistent design</source>
        <translation>Итерация к согласованному проекту</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Итерация</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Поле</translation>
    </message>
    <message>
        <source>Assumed</source>
        <translation>Принято</translation>
    </message>
    <message>
        <source>Computed</source>
        <translation>Рассчитано</translation>
    </message>
    <message>
        <source>Deviation, %</source>
        <translation>Расхождение, %</translation>
    </message>
    <message numerus="yes">
        <source>Consistent after %n round(s): the calculator&apos;s fields hold these inputs and the report was written by one run of them.</source>
        <translation>
            <numerusform>Согласовано после %n итерации: поля калькулятора содержат эти данные, и отчёт записан одним расчётом с ними.</numerusform>
            <numerusform>Согласовано после %n итераций: поля калькулятора содержат эти данные, и отчёт записан одним расчётом с ними.</numerusform>
            <numerusform>Согласовано после %n итераций: поля калькулятора содержат эти данные, и отчёт записан одним расчётом с ними.</numerusform>
        </translation>
    </message>
    <message>
        <source>No consistent design: %1. The fields and the report are unchanged.</source>
        <translation>Согласованный проект не получен: %1. Поля и отчёт не изменены.</translation>
    </message>
    <message numerus="yes">
        <source>no agreement within %n round(s)</source>
        <translation>
            <numerusform>расхождения не сошлись за %n итерацию</numerusform>
            <numerusform>расхождения не сошлись за %n итерации</numerusform>
            <numerusform>расхождения не сошлись за %n итераций</numerusform>
        </translation>
    </message>
    <message>
        <source>No run has completed yet: press the calculate button, then the check of that run appears here.</source>
        <translation>Ещё ни один расчёт не завершён: нажмите кнопку расчёта, и проверка этого расчёта появится здесь.</translation>
    </message>
    <message>
        <source>Plausibility</source>
        <translation>Правдоподобие</translation>
    </message>
    <message>
        <source>Condition</source>
        <translation>Условие</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>Значения</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Вывод</translation>
    </message>
    <message>
        <source>holds</source>
        <translation>выполняется</translation>
    </message>
    <message>
        <source>Consistency: assumed against computed</source>
        <translation>Согласованность: принятое и рассчитанное</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Величина</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>Допуск</translation>
    </message>
    <message>
        <source>Computed by</source>
        <translation>Как рассчитано</translation>
    </message>
    <message>
        <source>none on record</source>
        <translation>нет сведений</translation>
    </message>
    <message>
        <source>Engine figures</source>
        <translation>Показатели двигателя</translation>
    </message>
    <message>
        <source>Usual ranges</source>
        <translation>Обычные диапазоны</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Значение</translation>
    </message>
    <message>
        <source>Usual range</source>
        <translation>Обычный диапазон</translation>
    </message>
    <message>
        <source>Sources and conditions</source>
        <translation>Источники и условия</translation>
    </message>
    <message>
        <source>within</source>
        <translation>в диапазоне</translation>
    </message>
    <message>
        <source>below</source>
        <translation>ниже</translation>
    </message>
    <message>
        <source>above</source>
        <translation>выше</translation>
    </message>
    <message>
        <source>Ranges of another kind, set aside:</source>
        <translation>Диапазоны другой величины, не применённые:</translation>
    </message>
</context>
<context>
    <name>tervox::ui::HeatBalanceSection</name>
    <message>
        <source>Part of the heat</source>
        <translation>Составляющая теплоты</translation>
    </message>
    <message>
        <source>Heat, %1</source>
        <translation>Теплота, %1</translation>
    </message>
    <message>
        <source>Share of %1, %2</source>
        <translation>Доля от %1, %2</translation>
    </message>
    <message>
        <source>%1; the air through the engine %2.</source>
        <translation>%1; расход воздуха через двигатель %2.</translation>
    </message>
</context>
<context>
    <name>tervox::ui::IndicatorDiagramWindow</name>
    <message>
        <source>Indicator diagram - %1</source>
        <translation>Индикаторная диаграмма - %1</translation>
    </message>
    <message>
        <source>Indicator diagram</source>
        <translation>Индикаторная диаграмма</translation>
    </message>
    <message>
        <source>Logarithmic axes (log p – log V)</source>
        <translation>Логарифмические оси (log p – log V)</translation>
    </message>
    <message>
        <source>Difference, %</source>
        <translation>Расхождение, %</translation>
    </message>
    <message>
        <source>End of combustion</source>
        <translation>Конец сгорания</translation>
    </message>
    <message>
        <source>&lt;b&gt;Entered&lt;/b&gt;</source>
        <translation>&lt;b&gt;Введено&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Estimated&lt;/b&gt;</source>
        <translation>&lt;b&gt;Оценка&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Copy estimate to Tz and Pz</source>
        <translation>Перенести оценку в Tz и Pz</translation>
    </message>
    <message>
        <source>Fills the calculator&apos;s Tz and Pz fields; press the calculate button to run with them.</source>
        <translation>Заполняет поля Tz и Pz калькулятора; для расчёта с ними нажмите кнопку расчёта.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Picture (PNG, SVG)...</source>
        <translation>Рисунок (PNG, SVG)...</translation>
    </message>
    <message>
        <source>Curves and points (CSV)...</source>
        <translation>Кривые и точки (CSV)...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>p–V diagram</source>
        <translation>Диаграмма p–V</translation>
    </message>
    <message>
        <source>Sweep</source>
        <translation>Серия</translation>
    </message>
    <message>
        <source>No run has completed yet.</source>
        <translation>Ещё ни один расчёт не завершён.</translation>
    </message>
    <message>
        <source> The copy leaves ρ (ro) as entered.</source>
        <translation> Перенос оставляет ρ (ro) как введено.</translation>
    </message>
    <message>
        <source>Save the indicator diagram</source>
        <translation>Сохранить индикаторную диаграмму</translation>
    </message>
    <message>
        <source>Save the curves</source>
        <translation>Сохранить кривые</translation>
    </message>
    <message>
        <source>Calculation note…</source>
        <translation>Расчётная записка…</translation>
    </message>
    <message>
        <source>Every formula of the run with its numbers, the diagram and the design check, as PDF, ODT or HTML.</source>
        <translation>Все формулы расчёта с подставленными числами, диаграмма и проверка по типичным значениям в виде PDF, ODT или HTML.</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>Чувствительность</translation>
    </message>
    <message>
        <source>Loop of the diagram, %1</source>
        <translation>По диаграмме, %1</translation>
    </message>
    <message>
        <source>%1 of the run, %2</source>
        <translation>%1 расчёта, %2</translation>
    </message>
    <message>
        <source>%1 and %2 are in the calculator&apos;s fields. Press the calculate button to run with them.</source>
        <translation>%1 и %2 перенесены в поля калькулятора. Для расчёта с ними нажмите кнопку расчёта.</translation>
    </message>
    <message>
        <source>Diagram against the run</source>
        <translation>Диаграмма и расчёт</translation>
    </message>
    <message>
        <source>%1 = %2 %3 from the combustion equation with mean molar heat capacities.</source>
        <translation>%1 = %2 %3 по уравнению сгорания со средними мольными теплоёмкостями.</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Страницы</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Проверка</translation>
    </message>
    <message>
        <source>Iterate to a consistent design</source>
        <translation>Итерация к согласованному проекту</translation>
    </message>
    <message>
        <source>Tr, the piston speed and the estimated Tz, pz and ρ take the values their run computes, round by round; the rounds are shown on the Check page.</source>
        <translation>Tr, скорость поршня и оценка Tz, pz и ρ заменяются рассчитанными, итерация за итерацией; итерации показаны на странице «Проверка».</translation>
    </message>
    <message>
        <source>Course project</source>
        <translation>Курсовой проект</translation>
    </message>
</context>
<context>
    <name>tervox::ui::MediaPlayerBar</name>
    <message>
        <source>Play</source>
        <translation>Воспроизведение</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Следующая</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Предыдущая</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Шаг вперёд</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Шаг назад</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Запись</translation>
    </message>
    <message>
        <source>Eject</source>
        <translation>Извлечь</translation>
    </message>
    <message>
        <source>Sound track player</source>
        <translation>Проигрыватель звуковой дорожки</translation>
    </message>
</context>
<context>
    <name>tervox::ui::NoteTitleDialog</name>
    <message>
        <source>Title page…</source>
        <translation>Титульный лист…</translation>
    </message>
    <message>
        <source>&amp;Institution:</source>
        <translation>&amp;Учебное заведение:</translation>
    </message>
    <message>
        <source>&amp;Discipline:</source>
        <translation>&amp;Дисциплина:</translation>
    </message>
    <message>
        <source>&amp;Student:</source>
        <translation>&amp;Студент:</translation>
    </message>
    <message>
        <source>&amp;Group:</source>
        <translation>&amp;Группа:</translation>
    </message>
    <message>
        <source>S&amp;upervisor:</source>
        <translation>&amp;Руководитель:</translation>
    </message>
    <message>
        <source>&amp;Variant:</source>
        <translation>&amp;Вариант:</translation>
    </message>
    <message>
        <source>&amp;Prototype engine:</source>
        <translation>Двигатель-&amp;прототип:</translation>
    </message>
    <message>
        <source>Title page of the note</source>
        <translation>Титульный лист записки</translation>
    </message>
    <message>
        <source>The calculation note opens with a title page of these fields. With every field empty it has none.</source>
        <translation>Расчётная записка открывается титульным листом с этими полями. Если все поля пусты, титульного листа нет.</translation>
    </message>
</context>
<context>
    <name>tervox::ui::SaveFileDialog</name>
    <message>
        <source>Save the calculation note</source>
        <translation>Сохранить расчётную записку</translation>
    </message>
</context>
<context>
    <name>tervox::ui::SensitivityPanel</name>
    <message>
        <source>Press Compute: each input of the completed run is lowered and raised in turn, every other input as the run read it, and the change of Pe, ηe, ge and D is drawn, the largest on top. The run, its report and the calculator&apos;s fields do not change.</source>
        <translation>Нажмите «Рассчитать»: каждый параметр завершённого расчёта по очереди уменьшается и увеличивается, остальные остаются как в расчёте, и изменение Pe, ηe, ge и D показывается на диаграмме, наибольшее сверху. Сам расчёт, его отчёт и поля калькулятора не меняются.</translation>
    </message>
    <message>
        <source>Compute</source>
        <translation>Рассчитать</translation>
    </message>
    <message>
        <source>Runs the calculation twice for every input (lowered and raised), every other input as the completed run read it.</source>
        <translation>Выполняет расчёт дважды для каждого параметра (уменьшенного и увеличенного); остальные параметры — как в завершённом расчёте.</translation>
    </message>
    <message>
        <source>Each input lowered and raised by</source>
        <translation>Каждый параметр уменьшить и увеличить на</translation>
    </message>
    <message>
        <source>(ΔT by 1 K; the cylinder count stays)</source>
        <translation>(ΔT на 1 К; число цилиндров не меняется)</translation>
    </message>
    <message>
        <source>Picture (PNG, SVG)...</source>
        <translation>Рисунок (PNG, SVG)...</translation>
    </message>
    <message>
        <source>%1 runs: %2 inputs lowered and raised by %3 % each, every other input as the completed run read it</source>
        <translation>Расчётов: %1. Каждый из параметров (%2) уменьшен и увеличен на %3 %, остальные — как в завершённом расчёте</translation>
    </message>
    <message>
        <source>; every point completed.</source>
        <translation>; все точки рассчитаны.</translation>
    </message>
    <message>
        <source>; 1 point stopped (crossed out in the chart):</source>
        <translation>; 1 точка остановлена (зачёркнута на диаграмме):</translation>
    </message>
    <message numerus="yes">
        <source>; %n points stopped (crossed out in the chart):</source>
        <translation>
            <numerusform>; %n точка остановлена (зачёркнута на диаграмме):</numerusform>
            <numerusform>; %n точки остановлены (зачёркнуты на диаграмме):</numerusform>
            <numerusform>; %n точек остановлено (зачёркнуты на диаграмме):</numerusform>
        </translation>
    </message>
    <message>
        <source>There is no chart to save: press Compute first.</source>
        <translation>Нечего сохранять: сначала нажмите «Рассчитать».</translation>
    </message>
    <message>
        <source>Save the sensitivity chart</source>
        <translation>Сохранить диаграмму чувствительности</translation>
    </message>
</context>
<context>
    <name>tervox::ui::SpeedCharacteristicSection</name>
    <message>
        <source>%1 at %2; %3.</source>
        <translation>%1 при %2; %3.</translation>
    </message>
</context>
<context>
    <name>tervox::ui::SpinEdit</name>
    <message>
        <source>Increase</source>
        <translation>Увеличить</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>Уменьшить</translation>
    </message>
</context>
<context>
    <name>tervox::ui::StudyPage</name>
    <message>
        <source>No run has completed yet. Press the calculate button, then open the indicator diagram again.</source>
        <translation>Ещё ни один расчёт не завершён. Нажмите кнопку расчёта, затем откройте индикаторную диаграмму снова.</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Сохранено: %1</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Points that stopped</source>
        <translation>Точки, на которых расчёт остановился</translation>
    </message>
</context>
<context>
    <name>tervox::ui::SweepPanel</name>
    <message>
        <source>Choose an input and a range, then press Sweep. Every other input stays as the completed run read it; the run, its report and the calculator&apos;s fields do not change.</source>
        <translation>Выберите параметр и диапазон, затем нажмите «Серия». Остальные параметры берутся из завершённого расчёта; сам расчёт, его отчёт и поля калькулятора не меняются.</translation>
    </message>
    <message>
        <source>Sweep</source>
        <translation>Серия</translation>
    </message>
    <message>
        <source>Runs the calculation once for every value of the range, every other input as the completed run read it.</source>
        <translation>Выполняет расчёт для каждого значения диапазона; остальные параметры — как в завершённом расчёте.</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Параметр</translation>
    </message>
    <message>
        <source>From</source>
        <translation>От</translation>
    </message>
    <message>
        <source>To</source>
        <translation>До</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Шаг</translation>
    </message>
    <message>
        <source>Picture (PNG, SVG)...</source>
        <translation>Рисунок (PNG, SVG)...</translation>
    </message>
    <message>
        <source>Table (CSV, XLSX)...</source>
        <translation>Таблица (CSV, XLSX)...</translation>
    </message>
    <message>
        <source>1 point of %1 from %2 to %3</source>
        <translation>1 точка по %1 от %2 до %3</translation>
    </message>
    <message numerus="yes">
        <source>%n points of %1 from %2 to %3</source>
        <translation>
            <numerusform>%n точка по %1 от %2 до %3</numerusform>
            <numerusform>%n точки по %1 от %2 до %3</numerusform>
            <numerusform>%n точек по %1 от %2 до %3</numerusform>
        </translation>
    </message>
    <message>
        <source>, every one completed.</source>
        <translation>, все расчёты завершены.</translation>
    </message>
    <message>
        <source>; %1 stopped (gaps in the plots):</source>
        <translation>; остановлено: %1 (разрывы на графиках):</translation>
    </message>
    <message>
        <source>Save the study&apos;s picture</source>
        <translation>Сохранить рисунок серии</translation>
    </message>
    <message>
        <source>Save the study&apos;s table</source>
        <translation>Сохранить таблицу серии</translation>
    </message>
</context>
<context>
    <name>tervox::ui::TAboutBox</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>tervox::ui::TForm3</name>
    <message>
        <source>Continue</source>
        <translation>Продолжить</translation>
    </message>
</context>
</TS>
