#pragma once

// The toolkit on the widget set for tests (TestWidgetSet.h): each test opens the test display
// afresh, as the program opens its display, and ends the application after it, as the program ends:
// its forms and every peer gone.

#include <gtest/gtest.h>

#include "TApplication.h"
#include "TestWidgetSet.h"

class OnTestDisplay : public testing::Test {
protected:
    void SetUp() override {
        test_widget_set::Reset();
        Application->Initialize();
    }
    void TearDown() override { EndTheProgram(); }

    // As the program ends: the forms go, then the display closes.
    static void EndTheProgram() {
        Application->Terminate();
        test_widget_set::RunPosted();
    }
};
