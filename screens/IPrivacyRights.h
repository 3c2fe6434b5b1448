#pragma once

namespace sudoku {

// What the settings screen asks of the privacy-rights screens that live above it.
class IPrivacyRights {
 public:
  virtual ~IPrivacyRights() = default;
  virtual void OpenPrivacyRights() = 0;
  // Leaves the screens as they are while they must stay up (a deletion running or done).
  virtual void CloseAll() = 0;
};

}  // namespace sudoku
