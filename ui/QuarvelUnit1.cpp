#include "QuarvelUnit1.h"

#include "ComponentClass.h"
#include "NarrowToFloat.h"
#include "ResultRows.h"
#include "StrToFloat.h"
#include "ToneNetwork.h"

TQuarvel* Quarvel = nullptr;

TQuarvel::TQuarvel(TComponent* Owner) : TForm(Owner) {
    ReadLayout("QuarvelUnit1.dfm");
    DescribeToAssistiveTechnologies();
}

// What a sighted user reads from the layout: the entry is the value its caption asks for, each result
// is the value of the caption in its row, and the red line is a warning. The results change where the
// user is not looking, and are worth telling at once.
void TQuarvel::DescribeToAssistiveTechnologies() {
    Edit1->SetLabelledBy(Label1);
    const std::array<TLabel*, kResultRows.size()> captions = {Label2, Label3, Label4, Label5, Label6, Label7, Label8};
    const auto results = ResultLabels();
    for (std::size_t i = 0; i < results.size(); ++i) {
        results[i]->SetLabelledBy(captions[i]);
        results[i]->SetLive(true);
    }
    Label16->SetRole(AccessibleRole::Notification);
}

// Calculate: the entry's resistance gives the seven part values, or the range warning.
void TQuarvel::N1Click(TObject* /*Sender*/) {
    // Text that is no number ends the command here, before any control has changed.
    const long double entered = StrToFloat(Edit1->Text());

    // The warning is hidden before the range test, so it goes as soon as a value is in range,
    // and an entry too large for a float (EOverflow, next line) is reported with it hidden.
    Label16->SetVisible(false);
    const std::optional<NetworkValues> values = CalculateNetwork(NarrowToFloat(entered));

    // Out of range the labels are emptied, so that no stale value stands beside the warning.
    const auto labels = ResultLabels();
    for (std::size_t i = 0; i < kResultRows.size(); ++i)
        labels[i]->SetCaption(values ? ResultText(kResultRows[i], *values) : std::string());
    if (!values) Label16->SetVisible(true);
}

void TQuarvel::N2Click(TObject* /*Sender*/) { Close(); }

namespace {
// The handlers the layout's menu names, and the fields the reader points at the components: one
// Field(...) for each entry of QUARVEL_COMPONENTS.
#define QUARVEL_REGISTER_FIELD(Class, name) .Field(#name, &TQuarvel::name)
[[maybe_unused]] const TComponentClass& quarvelClass =
    RegisterClass(ClassOf<TQuarvel, TForm>("TQuarvel")
                      .Method("N1Click", &TQuarvel::N1Click)
                      .Method("N2Click", &TQuarvel::N2Click) QUARVEL_COMPONENTS(QUARVEL_REGISTER_FIELD));
#undef QUARVEL_REGISTER_FIELD
}  // namespace
