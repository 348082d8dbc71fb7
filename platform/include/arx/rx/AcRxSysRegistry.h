#pragma once
// The host's system registry: the services an application looks up by name,
// the dynamic linker and the command stack among them.

class AcRxDictionary;

constexpr const wchar_t* ACRX_DYNAMIC_LINKER = L"DynamicLinker";
constexpr const wchar_t* ACRX_COMMAND_DOCK = L"ACAD_REGISTERED_COMMANDS";

AcRxDictionary* acrxSysRegistry();
