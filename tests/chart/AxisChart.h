#pragma once
// A chart for axis tests, drawn unbuffered on the fixed-metrics fake: nothing around the plot
// area but the axes. Its series sits on the left and bottom axes and has no points, so that the
// fixed axis ranges alone decide and every line drawn comes from the axes.

#include <algorithm>
#include <string>
#include <vector>

#include "chart/Chart.h"
#include "chart/LineSeries.h"
#include "support/FakeDevice.h"

struct TAxisChart {
  TChart Chart;
  TLineSeries Series;
  TFakeDevice Device;

  TAxisChart(int width, int height) : Device(width, height)
  {
    Chart.SetSize(width, height);
    Chart.SetMarginLeft(0);
    Chart.SetMarginTop(0);
    Chart.SetMarginRight(0);
    Chart.SetMarginBottom(0);
    Chart.Title().SetVisible(false);
    Chart.Legend().SetVisible(false);
    Chart.Canvas().SetBufferedDisplay(false);
    Series.SetParentChart(&Chart);
  }

  void Draw() { Chart.Draw(Device, TRect{0, 0, Chart.Width(), Chart.Height()}); }

  TCustomChartAxis& Left() { return *Chart.LeftAxis(); }
  TCustomChartAxis& Bottom() { return *Chart.BottomAxis(); }

  // Every line drawn, as "pen x0,y0>x1,y1" with the pen last handed to the device.
  std::vector<std::string> Lines() const
  {
    std::vector<std::string> lines;
    std::string pen;
    std::string from;
    for (const std::string& entry : Device.Log()) {
      if (entry.rfind("SetPen(", 0) == 0)
        pen = entry;
      else if (entry.rfind("MoveTo(", 0) == 0)
        from = entry.substr(7, entry.size() - 8);
      else if (entry.rfind("LineTo(", 0) == 0)
        lines.push_back(pen + " " + from + ">" + entry.substr(7, entry.size() - 8));
    }
    return lines;
  }

  bool Drew(const std::string& line) const
  {
    const std::vector<std::string> lines = Lines();
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }

  // The texts written right-aligned at the left axis's labels position, in drawing order.
  std::vector<const TFakeText*> LeftLabels() const
  {
    std::vector<const TFakeText*> found;
    for (const TFakeText& text : Device.Texts())
      if (text.X == Chart.LeftAxis()->LabelsPos() && text.Align == TextAlign::Right)
        found.push_back(&text);
    return found;
  }

  std::vector<std::string> LeftLabelTexts() const
  {
    std::vector<std::string> found;
    for (const TFakeText* text : LeftLabels())
      found.push_back(text->Text);
    return found;
  }

  std::vector<std::string> BottomLabelTexts() const
  {
    std::vector<std::string> found;
    for (const TFakeText& text : Device.Texts())
      if (text.Y == Chart.BottomAxis()->LabelsPos() && text.Align == TextAlign::Center)
        found.push_back(text.Text);
    return found;
  }

  const TFakeText* FindText(const std::string& text) const
  {
    for (const TFakeText& t : Device.Texts())
      if (t.Text == text)
        return &t;
    return nullptr;
  }
};

// The main window's axes: left 1.776e-15 .. 35, bottom 0 .. 24 by 1. With a 209-pixel high
// chart the bottom axis takes 13 + 6 and leaves the left axis 190 pixels: labels 35 .. 0 by 5
// at y = 0, 27, 54, 81, 109, 136, 163, 190.
inline void SetUpMainAxes(TAxisChart& c)
{
  c.Left().SetMinMax(1.776e-15, 35);
  c.Bottom().SetMinMax(0, 24);
  c.Bottom().SetIncrement(1);
}
