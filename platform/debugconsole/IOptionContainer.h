#pragma once
#include <vector>

#include "platform/debugconsole/OptionDefinition.h"

namespace debugconsole {

// An object that contributes options to the debug console. The console asks for the options
// once, when the container is added; they may call back into the container, so it must outlive
// its place in the console.
class IOptionContainer {
 public:
  virtual ~IOptionContainer() = default;
  virtual std::vector<OptionDefinition> CreateOptions() = 0;
};

}  // namespace debugconsole
