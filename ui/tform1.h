#pragma once

#include "calc/calcstate.h"
#include "calc/fieldid.h"
#include "calc/fieldtexts.h"
#include "calc/indicatordiagram.h"
#include "platform/languagechoice.h"
#include "text/regionalsettings.h"
#include "ui/notewriter.h"
#include "ui/savefiledialog.h"

#include <QDialog>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>
#include <string>

class QAction;
class QLineEdit;
class QMenu;
class QRadioButton;

namespace tervox::sound {
class SoundPlayer;
}

namespace tervox::ui {

struct FieldLayout;

class CoolForm;
class ImageControl;
class IndicatorDiagramWindow;
class MediaPlayerBar;
class MessagePresenter;
class ScrollingSheet;
class SpinEdit;

// Form1, the calculator window: a borderless, skinned 701 x 374 window with the
// twenty-six input fields, the engine-type buttons, the calculate button, the note on
// what is worked out by hand, the media-player bar and the image that opens the
// pop-up menu. Every control carries its component name as its objectName.
//
// Construction runs `start`: the old report is deleted and the start-up sound
// starts, or the program is asked to end when there is no sound track.
class TForm1 : public QWidget {
    Q_OBJECT
public:
    // The state, the presenter and the player must outlive the window. reportPath is
    // the results report that a run writes and that start-up deletes.
    TForm1(calc::CalcState& state, MessagePresenter& messages, sound::SoundPlayer& player,
           QString reportPath, QWidget* parent = nullptr);
    ~TForm1() override;

    // The About window that `proeto` shows modally; nothing is shown while none is set.
    void setAboutBox(QDialog* about);
    QDialog* aboutBox() const { return m_aboutBox; }

    CoolForm* coolForm() const { return m_coolForm; }
    // Fits the window into `freeArea` (a screen's free area): where the drawing is
    // larger (a small screen at a large scale), the window becomes a plain rectangle
    // no larger than the area that scrolls over the drawing and its controls; where it
    // fits, nothing changes. Done once, when the window is first shown.
    void fitInto(const QRect& freeArea);
    // The view that scrolls over the drawing; null while the drawing fits.
    ScrollingSheet* scroller() const { return m_scroller; }
    QMenu* popupMenu() const { return m_popupMenu; }
    const QString& reportPath() const { return m_reportPath; }
    // The decimal separator and date format in force (read at start-up and again
    // whenever the system announces a change of the regional settings).
    const text::RegionalSettings& regionalSettings() const { return m_settings; }
    // Where the settings are read from: the system's by default. The source is asked
    // again on every change announcement.
    using SettingsSource = std::function<text::RegionalSettings()>;
    void setRegionalSettingsSource(SettingsSource source);
    // Where the note's entry (and the diagram window's button) ask for a file name:
    // the save dialog by default.
    void setNotePathAsker(PathAsker asker);
    // What writes the note for the menu's entry and the diagram window's button:
    // document::WriteCalculationNoteOfRun by default.
    void setNoteWriter(NoteWriter writer);

    // The handlers. Those that can fail (Button1Click, ChislocilindChange) throw the
    // error that stopped them; the window's own controls catch it and hand it to the
    // error display of the message presenter.

    // The calculate action: a calculation run on the fields' current texts, then the
    // saved-results message.
    void Button1Click();
    // Converts the cylinder-count text and stores it in the calculation state.
    void ChislocilindChange();

    // The last run that completed, with its engine type; nothing before the first.
    // A run that stops leaves it as it was.
    const std::optional<calc::CompletedRun>& lastCompletedRun() const { return m_lastCompletedRun; }

public slots:
    // Opens the pop-up menu beside Image1 (its left edge, its top edge + 50).
    void mens();
    // Shows the About window modally and returns when it is closed.
    void proeto();
    // The exit path: the exit sound to the end of the track, waited for, then the
    // request to end the program. Both exit entries and every close request take it.
    void exittow();
    // The creation handler (run by the constructor).
    void start();
    // The close query: takes the exit path and allows the close.
    void query();
    // Opens the indicator diagram window for the last completed run, or brings the
    // open one forward showing that run.
    void IndicatorDiagram1Click();
    // Asks for a file name and writes the calculation note of the last completed run
    // (PDF, ODT or HTML as the name says) with the title page kept in the user's
    // settings (NoteTitle1Click), then says where it is; a failure goes to
    // the error display. When the last run stopped, the error display says why there
    // is no note instead, and nothing is asked or written.
    void CalculationNote1Click();
    // Opens the title page's dialog (window-modal) with the fields kept in the user's
    // settings; OK keeps what it holds, for every note written from then on, and a
    // failure to keep it goes to the error display.
    void NoteTitle1Click();
    // Iterates the fields to a consistent design (note/iteration.h): the assumed Tr and
    // piston speed, and with `combustion` Tz, pz and ρ from the combustion equation,
    // take their run's values round by round. The rounds show on the diagram window's
    // check page; a consistent design fills the fields and runs as the calculate
    // button does (the report then holds that run alone); otherwise an error message
    // says why and nothing changes.
    void IterateDesign1Click(bool combustion);

signals:
    // Emitted each time the window asks the program to end (after which the request
    // is on its way to the event loop).
    void terminationRequested();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void buildDrawnControls();
    void buildEngineTypeButtons();
    void buildInputField(const FieldLayout& layout);
    void finishEngineTypeButtons();
    void buildLowerControls();
    void watchCylinderCount();
    void buildPopupMenu();
    void buildLanguageMenu();
    void chooseLanguage(platform::LanguageChoice choice);
    void addKeyboardShortcuts();
    void setTabOrder();
    void readRegionalSettings();
    // Rewrites the fields that still hold their default in the old separator.
    void rewriteDefaults(const std::string& oldSeparator);
    void requestTermination();
    calc::FieldTexts fieldTexts() const;
    calc::EngineType engineType() const;
    // Runs a handler that can fail and shows its error through the error display;
    // a field's text that stopped a run then has the focus, its text selected.
    template <typename Handler> void reportErrors(Handler&& handler);
    void focusField(calc::FieldId field);

    calc::CalcState& m_state;
    MessagePresenter& m_messages;
    sound::SoundPlayer& m_player;
    QString m_reportPath;
    SettingsSource m_settingsSource;
    text::RegionalSettings m_settings;

    CoolForm* m_coolForm = nullptr;
    QLineEdit* m_chislocilind = nullptr;
    SpinEdit* m_deltT = nullptr;
    QRadioButton* m_radioButton1 = nullptr;
    QRadioButton* m_radioButton2 = nullptr;
    ImageControl* m_image1 = nullptr;
    QMenu* m_popupMenu = nullptr;
    ScrollingSheet* m_scroller = nullptr;
    MediaPlayerBar* m_mediaPlayer = nullptr;
    QPointer<QDialog> m_aboutBox;
    QPointer<IndicatorDiagramWindow> m_diagramWindow;
    QAction* m_calculationNote = nullptr;
    PathAsker m_notePathAsker;
    NoteWriter m_noteWriter;
    std::optional<calc::CompletedRun> m_lastCompletedRun;
    // The message the last run stopped with; empty when it completed, or before any.
    QString m_lastRunStop;

    bool m_shownBefore = false;
    // The cylinder-count field lost the focus to another window (a message box, the
    // pop-up menu); getting it back is no focus change inside this window. Cleared as
    // soon as any other control of the window takes the focus, so a later return to
    // the field is a real focus change even when the field never got the focus back.
    bool m_chislocilindFocusParked = false;
};

} // namespace tervox::ui
