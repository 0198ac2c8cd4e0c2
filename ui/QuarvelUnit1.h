#pragma once

#include <array>

#include "ResultRows.h"
#include "TBevel.h"
#include "TEdit.h"
#include "TForm.h"
#include "TImage.h"
#include "TLabel.h"
#include "TMainMenu.h"
#include "TMenuItem.h"

// The components of QuarvelUnit1.dfm that the code reaches, each named once with its class. This
// is an X-macro: each use passes in what to make of one entry, so the same list declares the
// fields of TQuarvel below and registers them for the reader (QuarvelUnit1.cpp), which points
// each field at the component of its name when the layout is read.
#define QUARVEL_COMPONENTS(COMPONENT)   \
    COMPONENT(TEdit, Edit1)             \
    COMPONENT(TImage, Image1)           \
    COMPONENT(TLabel, Label1)           \
    COMPONENT(TLabel, Label2)           \
    COMPONENT(TLabel, Label3)           \
    COMPONENT(TLabel, Label4)           \
    COMPONENT(TLabel, Label5)           \
    COMPONENT(TLabel, Label6)           \
    COMPONENT(TLabel, Label7)           \
    COMPONENT(TLabel, Label8)           \
    COMPONENT(TLabel, Label9)           \
    COMPONENT(TLabel, Label10)          \
    COMPONENT(TLabel, Label11)          \
    COMPONENT(TLabel, Label12)          \
    COMPONENT(TLabel, Label13)          \
    COMPONENT(TLabel, Label14)          \
    COMPONENT(TLabel, Label15)          \
    COMPONENT(TLabel, Label16)          \
    COMPONENT(TBevel, Bevel1)           \
    COMPONENT(TBevel, Bevel2)           \
    COMPONENT(TBevel, Bevel3)           \
    COMPONENT(TBevel, Bevel4)           \
    COMPONENT(TBevel, Bevel5)           \
    COMPONENT(TBevel, Bevel6)           \
    COMPONENT(TBevel, Bevel7)           \
    COMPONENT(TBevel, Bevel8)           \
    COMPONENT(TBevel, Bevel9)           \
    COMPONENT(TMainMenu, MainMenu1)     \
    COMPONENT(TMenuItem, N1)            \
    COMPONENT(TMenuItem, N2)            \
    COMPONENT(TMenuItem, N3)            \
    COMPONENT(TMenuItem, N4)            \
    COMPONENT(TMenuItem, R1R210010k121) \
    COMPONENT(TMenuItem, R1R3100151)    \
    COMPONENT(TMenuItem, N5)            \
    COMPONENT(TMenuItem, N6)

// The main window. Its controls and menu are described in QuarvelUnit1.dfm; the fields observe
// them (the form owns them).
class TQuarvel : public TForm {
public:
#define QUARVEL_DECLARE_FIELD(Class, name) Class* name = nullptr;
    QUARVEL_COMPONENTS(QUARVEL_DECLARE_FIELD)
#undef QUARVEL_DECLARE_FIELD

    explicit TQuarvel(TComponent* Owner);

    void N1Click(TObject* Sender);
    void N2Click(TObject* Sender);

    // The label that shows each result row, in the order of kResultRows.
    // (Label2 to Label8, beside them, are their captions.)
    std::array<TLabel*, kResultRows.size()> ResultLabels() const {
        return {Label9, Label10, Label11, Label12, Label13, Label14, Label15};
    }

private:
    void DescribeToAssistiveTechnologies();
};

// The main window, created at start-up by the application that owns it.
extern TQuarvel* Quarvel;
