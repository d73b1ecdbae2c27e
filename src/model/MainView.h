#pragma once
// What the Calculate command needs of the main window: the six input texts in, the two curves
// and the four result texts out. The window implements it; so does the command line.

#include <string>

#include "model/HourValues.h"

enum class TInputField { LatDest, LongDest, LatSource, LongSource, Flux, Month };
enum class TResultField { Distance, AzFromDest, AzFromSource, Hops };

class TMainView {
public:
  virtual ~TMainView() = default;
  // The field's whole current text, fetched at the moment it is converted.
  virtual std::string InputText(TInputField field) const = 0;
  // Both arrays by value: the window keeps its own copies.
  virtual void PlotCurves(THourValues muf, THourValues luf) = 0;
  virtual void SetResultText(TResultField field, const std::string& text) = 0;
};

// The one main window, set when it is created; a thread that runs the model sets its own.
extern thread_local constinit TMainView* Main;

// Points this thread's Main at a view, and back at the one before when it ends, however it ends.
class TMainViewScope {
public:
  explicit TMainViewScope(TMainView& view) : FPrevious(Main) { Main = &view; }
  ~TMainViewScope() { Main = FPrevious; }
  TMainViewScope(const TMainViewScope&) = delete;
  TMainViewScope& operator=(const TMainViewScope&) = delete;

private:
  TMainView* FPrevious;
};
