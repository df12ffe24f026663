// Texts that show a number: a counter "3/10" that reads "100%" once full, and a roman numeral
// for 1 to 10 ("?" for anything else). Each writes the Text on its own object when a value is
// set; an object without one shows nothing.
#pragma once

#include <string>

#include "framework/varn_view.h"

namespace VarnFramework::UI {

class IntCounter : public VarnView {
  public:
    std::string separator = "/";
    std::string textWhenFull = "100%";

    int Value1() const { return value1; }
    int Value2() const { return value2; }
    void SetValue1(int value);
    void SetValue2(int value);
    // "value1/value2" while value1 < value2 or textWhenFull is empty, else textWhenFull.
    std::string Shown() const;

  private:
    void Refresh();

    int value1 = 0;
    int value2 = 0;
};

class RomanInt : public platform::Component {
  public:
    int Value() const { return value; }
    void SetValue(int value);
    // "I" to "X" for 1 to 10, "?" otherwise.
    static std::string Numeral(int value);

  private:
    int value = 0;
};

}  // namespace VarnFramework::UI
