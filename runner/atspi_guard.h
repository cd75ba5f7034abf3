#pragma once
// Qt 6.4's AT-SPI adaptor reads the arguments of a call from the accessibility bus without counting
// them. Properties.GetAll carries one argument where Get carries two, so the adaptor reads past the
// end of the list and the program dies; so does any call sent with fewer arguments than its method
// takes. The guard stands in front of the adaptor on the accessibility bus: it answers GetAll itself,
// refuses calls short of arguments, and hands everything else on unchanged.

namespace scrivo::linux_platform {

// Call once, after the application object exists. The guard goes in whenever accessibility comes on
// (a screen reader starts, or was running before the program).
void guardAccessibilityBus();

}  // namespace scrivo::linux_platform
