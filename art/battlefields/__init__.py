"""The fifteen backgrounds, each staged around the paths and slots of its level file."""
