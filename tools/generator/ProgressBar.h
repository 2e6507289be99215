#pragma once

#include <chrono>
#include <cstddef>
#include <ostream>
#include <string>

namespace corvela::generator {

// Levels found against levels wanted, with the rate and the time left: a bar redrawn in
// place on a terminal, plain lines now and then anywhere else (logs, CI).
class ProgressBar {
  public:
    ProgressBar(std::size_t wanted, bool terminal, std::ostream& out);

    void Update(std::size_t found);
    void Finish(std::size_t found);

  private:
    std::string Status(std::size_t found) const;

    std::size_t wanted_;
    bool terminal_;
    std::ostream& out_;
    std::chrono::steady_clock::time_point started_;
    std::size_t lastLineTenth_ = 0;
};

// "1:05" for 65 seconds.
std::string MinutesAndSeconds(double seconds);

}  // namespace corvela::generator
