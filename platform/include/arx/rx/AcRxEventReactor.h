#pragma once
// Notifications of the host's application events; none is sent here, so
// every one does nothing.

class AcRxEventReactor {
public:
    virtual ~AcRxEventReactor() = default;
};
