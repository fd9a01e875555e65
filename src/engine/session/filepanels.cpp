/*
 * Default save that shows no panel and returns an unconfirmed choice.
 */
#include "filepanels.h"

FilePanels::Choice FilePanels::saveFile(const SaveRequest &)
{
    return {};
}
