# The files whose texts each .ts translates (sourced by update.sh and the test).
# tervox_en.ts: Russian source texts, English translations.
tervox_english_sources=(ui/tform1.cpp ui/form1layout.h)
# tervox_ru.ts: English source texts, Russian translations.
tervox_russian_sources=(ui/indicatordiagramwindow.cpp ui/sweeppanel.cpp ui/savefiledialog.cpp
                        ui/studypage.cpp ui/tform3.cpp ui/taboutbox.cpp ui/skin/mediaplayerbar.cpp ui/skin/spinedit.cpp
                        ui/sensitivitypanel.cpp ui/designcheckpage.cpp plot/diagramplot.cpp plot/sweepplot.cpp
                        plot/quantitylabels.cpp plot/fileformat.cpp plot/tornadoplot.cpp
                        calc/indicatordiagram.cpp study/sensitivity.cpp study/sweepstudy.h
                        ui/coursepage.cpp ui/coursesection.cpp ui/courseinputform.cpp
                        ui/speedcharacteristickind.cpp ui/heatbalancekind.cpp
                        plot/speedcharacteristicplot.cpp plot/heatbalanceplot.cpp plot/kinematicsplot.cpp
                        plot/courseexport.h ui/roundeddiagramkind.cpp ui/dynamicskind.cpp ui/flywheelkind.cpp
                        ui/coursetabletext.cpp plot/roundeddiagramplot.cpp plot/crankforcesplot.cpp plot/torqueplot.cpp
                        plot/crankpinplot.cpp plot/flywheelplot.cpp plot/cyclepictures.cpp
                        ui/notetitledialog.cpp)
# The fixed sentences of the Qt-free layers are marked with this no-op macro.
tervox_lupdate_options=(-tr-function-alias QT_TRANSLATE_NOOP+=TERVOX_TRANSLATABLE)
