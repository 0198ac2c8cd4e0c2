#pragma once

// The main window in this process, made as the program makes it, for every test of tests/ui. The
// errors the application reports while it lives (what a command raised, which the program would
// show in its error box) are kept for the test instead: Calculate returns the one it raised,
// TakeErrors the others, and one the test never took fails it.

#include <gtest/gtest.h>

#include <array>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "QuarvelUnit1.h"
#include "TApplication.h"

// What the results and the warning show.
struct WindowState {
    std::array<std::string, 7> results;  // in the order of kResultRows
    bool warningShown = false;

    bool operator==(const WindowState&) const = default;
};

// The message of an error the application reported.
inline std::string MessageOf(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const Exception& e) {
        return e.Message();
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "an error of no known class";
    }
}

// Whether an error is of the class E.
template <class E>
bool Is(const std::exception_ptr& error) {
    if (!error) return false;
    try {
        std::rethrow_exception(error);
    } catch (const E&) {
        return true;
    } catch (...) {
        return false;
    }
}

// How a test shows the window on the platform's display: it shows the form and waits until it has
// been drawn, and it lets the platform answer what the test caused (FormDisplay.h has the one for
// the display tests).
struct Showing {
    std::function<void(TForm&)> show;
    std::function<void()> settle;
};

class MainWindow {
public:
    // Shown, the window opens the test's display first (which also lets the hints see the
    // pointer's events); unshown, it needs none.
    explicit MainWindow(std::optional<Showing> showing = std::nullopt) : showing_(std::move(showing)) {
        if (showing_) Application->Initialize();
        Application->OnException = [this](const Exception&) { errors_.push_back(std::current_exception()); };
        form_ = std::make_unique<TQuarvel>(nullptr);
        if (showing_) showing_->show(*form_);
    }
    ~MainWindow() {
        if (showing_) {
            form_->Close();
            showing_->settle();
        }
        Application->OnException = nullptr;
        for (const std::exception_ptr& error : errors_)
            ADD_FAILURE() << "an error the test did not expect: " << MessageOf(error);
    }
    MainWindow(const MainWindow&) = delete;
    MainWindow& operator=(const MainWindow&) = delete;

    TQuarvel& Form() { return *form_; }

    // Types the entry and chooses "Рассчитать!" on the menu bar, as the user does. Returns the
    // error the command raised, if any.
    [[nodiscard]] std::exception_ptr Calculate(const std::string& entry) {
        form_->Edit1->SetText(entry);
        form_->MainMenu1->Pick(*form_->N1);
        if (showing_) showing_->settle();
        std::vector<std::exception_ptr> raised = TakeErrors();
        return raised.empty() ? nullptr : raised.front();
    }

    WindowState State() const {
        WindowState s;
        const auto labels = form_->ResultLabels();
        for (std::size_t i = 0; i < s.results.size(); ++i) s.results[i] = labels[i]->Caption();
        s.warningShown = form_->Label16->Visible();
        return s;
    }

    // The errors reported since the last look, which the test now answers for.
    std::vector<std::exception_ptr> TakeErrors() { return std::exchange(errors_, {}); }

    // From here on errors go to the real error box, as in the program.
    void ShowErrorsInTheErrorBox() { Application->OnException = nullptr; }

private:
    std::optional<Showing> showing_;
    std::vector<std::exception_ptr> errors_;
    std::unique_ptr<TQuarvel> form_;
};
