#pragma once

class HttpClient;
class ObjectContext;
class RemoteModelCatalog;
class Settings;

// The app services a writing tool works with; all must outlive the tool.
struct ToolServices
{
    ObjectContext *context = nullptr; // the store's main-thread context
    HttpClient *http = nullptr;
    Settings *settings = nullptr;
    RemoteModelCatalog *catalog = nullptr;
    // A streamed answer silent this long ends as failed; 0 waits forever.
    int streamIdleTimeoutMs = 60000;
};
