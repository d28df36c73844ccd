"""The sheets of the enemies: festival-goers running and falling, trucks and their wrecks."""
