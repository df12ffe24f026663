// The level tool's analytics command: what designers ask of the game's analytics events, per
// level: how many players started it, how many won it, and the median of the winners' best stars.
#pragma once

#include "apps/varn-levels/command.h"

// analytics FILE... [--format table|json]
// FILEs are event files of either back end: the engine's analytics.jsonl (and its moved-aside
// analytics.jsonl.1) from players' data folders, one device each, or JSON lines a collector
// received, whose events name their player by installID. A repeated event id is counted once; an
// unreadable line (a partial last line) is skipped and counted on the error stream. The engine's
// own file carries no "GameStart", so the started column needs the collector's files.
int AnalyticsReportCommand(const CommandContext& context);
