// simulated platform
