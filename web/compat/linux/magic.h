/* The file-system magic numbers the engine checks opened files against, with Linux's values. The
   browser has none of these file systems, so nothing there ever carries them. */
#pragma once
#define PROC_SUPER_MAGIC 0x9fa0
#define SYSFS_MAGIC 0x62656572
