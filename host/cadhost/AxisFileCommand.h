#pragma once
// AXISFILE, the host's own command: asks for the path of an ".axis" file
// and an insertion point, and inserts the file's grid there through the
// module's facade (CAxisExport::CreateAxis). A grid that cannot be read or
// drawn is an error of the script.

#include <string>

class AxisFileCommand {
public:
    static void Register(const wchar_t* group);
    // The plug-in's file, beside the host.
    static void SetPluginPath(const std::string& path);

private:
    static void Run();
};
