"""The fifteen levels: their sources, the writer of their files, and a reader."""
