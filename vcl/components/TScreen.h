#pragma once

#include <memory>
#include <vector>

#include "CursorPeer.h"
#include "Cursors.h"
#include "MulDiv.h"
#include "ScreenDensity.h"
#include "TPicture.h"

class FormPeer;
class TForm;

// The screen the forms are drawn on: its density, which a form designed at another scales to when
// it is created; the forms there are; and the cursors the platforms do not have. The application
// reads the density once, when it opens the display; until then, and without a display, it is the
// density layouts are designed at, and nothing is scaled.
class TScreen {
public:
    TScreen();
    ~TScreen();
    TScreen(const TScreen&) = delete;
    TScreen& operator=(const TScreen&) = delete;

    int PixelsPerInch() const { return pixelsPerInch_; }
    void SetPixelsPerInch(int pixelsPerInch) { pixelsPerInch_ = pixelsPerInch; }
    // The user chose the density with a scale of their own: it holds on every monitor, and a form
    // does not follow the density of the monitor it goes to.
    bool ScaleGiven() const { return scaleGiven_; }
    void SetScaleGiven(bool given) { scaleGiven_ = given; }

    // A length given at the design density (96 pixels per inch), at the screen's.
    int Scaled(int designLength) const { return MulDiv(designLength, pixelsPerInch_, DesignPixelsPerInch); }

    // The forms there are, in the order they were made; each form adds itself and takes itself away.
    const std::vector<TForm*>& Forms() const { return forms_; }
    void AddForm(TForm& form);
    void RemoveForm(TForm& form);
    // The form a peer shows, or null.
    TForm* FormOf(const FormPeer* peer) const;

    // The cursor the screen draws for `cursor` where the platforms have none of their own (the drag
    // cursor, from its picture), made once; null for the platform's own cursors.
    const CursorPeer* DrawnCursor(TCursor cursor);
    // Lets go of the cursors made: the display is closing.
    void ReleaseCursors();

private:
    int pixelsPerInch_ = DesignPixelsPerInch;
    bool scaleGiven_ = false;
    std::vector<TForm*> forms_;
    TPicture dragPicture_;  // what the drag cursor draws, which it needs as long as it lives
    std::unique_ptr<CursorPeer> dragCursor_;
    bool dragCursorTried_ = false;
};

// The program's one screen. (Xlib takes the plain name Screen for a type of its own.)
extern TScreen* const TheScreen;
