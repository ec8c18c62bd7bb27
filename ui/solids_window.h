#pragma once

#include <QElapsedTimer>
#include <QPoint>
#include <QWidget>

#include <functional>
#include <initializer_list>
#include <optional>

#include "picture/colour_names.h"
#include "picture/language.h"
#include "picture/solid_labels.h"
#include "render/solid.h"

class Announcer;
class QBoxLayout;
class SolidPictures;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QSlider;
class QTimer;
class TImage;

// "Colour solids": the colour models' own solids, turned and cut by hand.
// A window of its own beside the main one, with the solid's picture (each
// picture pixel a whole block, as the main picture is) and its controls:
// the model, the turn and the tilt, a level cut and a hue section, and
// three views at a press. Dragging the picture turns it, as do the arrow
// keys on it; the controls follow. Home and Ctrl with the arrows move a
// probe over it, which says what is under it. A change only records the view wanted:
// the picture is drawn once the events waiting have been handled, so that
// a drag draws at most once for each turn of the event loop, never a queue
// of stale views. Escape or closing hides the window, which opens again as
// it was left.
class SolidsWindow : public QWidget {
    Q_OBJECT
public:
    SolidsWindow(QWidget* owner, picture::Language language);

    const render::SolidView& View() const { return view_; }
    void SetView(const render::SolidView& view);
    // A colour found in the main window: marked on the solid where its point
    // is in view, with words saying where it is; nothing takes it away.
    void SetFound(std::optional<picture::Rgb> colour);
    // The colour under the pointer (or the probe) in the main diagrams:
    // marked on the solid where its point is in view, and said; nothing
    // when no readout shows there.
    void SetPointed(std::optional<picture::Rgb> colour);
    // Shows the window beside owner (and clear of the others shown), never
    // over it where the screen has room.
    void ShowBeside(const QWidget& owner, std::initializer_list<const QWidget*> others = {});
    // Called with the colour of the solid's pixel whose readout shows, and
    // with nothing when none does: the main diagrams mark it.
    std::function<void(std::optional<picture::Rgb> colour)> OnPointColour;
    TImage* Picture() const { return picture_; }
    // A second solid beside the first, in the same view (turned and cut
    // together), or none; its picture.
    void SetCompared(std::optional<render::Solid> solid);
    std::optional<render::Solid> Compared() const { return compared_; }
    TImage* Second() const { return second_; }
    // The labels over the pictures, on screen only.
    void SetLabels(bool on);
    bool Labels() const { return labelsOn_; }
    // From the cube to the hexcone, played from its start; whether it is playing.
    void PlayCubeToHexcone();
    bool Playing() const;
    // The picture as drawn, without the marks.
    QImage Image() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Build();
    void Changed();
    void Draw();
    void ShowControls();
    void Describe();
    void DescribeProbe(std::optional<QPoint> probe, bool announce);
    void MarkFound();
    void Turn(double azimuth, double elevation);
    void CopyPicture();
    void SavePicture();
    TImage* MakePicture(const QString& name);
    render::SolidView SecondView() const;
    void PlayFrame();
    void StopPlaying();
    // Narrow: the pictures above the cuts (across) and the controls; else side by side.
    void SetNarrow(bool narrow);

    picture::Language language_;
    render::SolidView view_{render::Solid::Hexcone, 20, 30, std::nullopt, std::nullopt, std::nullopt};
    std::optional<picture::Rgb> found_;
    std::optional<picture::Rgb> pointed_;
    // The colour under the readout on one of the two pictures, marked on the other.
    std::optional<picture::Rgb> crossPointed_;
    TImage* crossFrom_ = nullptr;
    TImage* picture_ = nullptr;
    TImage* second_ = nullptr;
    std::optional<render::Solid> compared_;
    bool labelsOn_ = false;
    picture::SolidLabels firstLabels_;
    picture::SolidLabels secondLabels_;
    QCheckBox* labels_ = nullptr;
    QComboBox* compare_ = nullptr;
    QPushButton* pause_ = nullptr;
    QPushButton* replay_ = nullptr;
    QLabel* stage_ = nullptr;
    QTimer* frames_ = nullptr;    // the animation's frames, once a display frame
    QElapsedTimer clock_;         // since the animation started or went on
    double played_ = 0;           // seconds played before that
    int stageShown_ = -1;
    SolidPictures* pictures_ = nullptr;
    QWidget* cuts_ = nullptr;
    QBoxLayout* cutsLayout_ = nullptr;
    QBoxLayout* body_ = nullptr;
    QWidget* scroll_ = nullptr;
    bool inFrame_ = false;        // the animation's own change, which does not stop it
    QComboBox* model_ = nullptr;
    QSlider* turn_ = nullptr;
    QSlider* tilt_ = nullptr;
    QSlider* cut_ = nullptr;
    QSlider* cutBelow_ = nullptr;
    QCheckBox* section_ = nullptr;
    QSlider* sectionHue_ = nullptr;
    QPushButton* showIt_ = nullptr;
    QLabel* words_ = nullptr;
    Announcer* announcer_ = nullptr;
    QTimer* draw_ = nullptr;      // the next draw, once the events waiting are handled
    QTimer* settled_ = nullptr;   // the announcement, once a change comes to rest
    std::optional<QPoint> dragFrom_;
};
